/*
 * Checks that a failed lookup names what was asked for, that a sprite's atlas region shrinks with
 * the zoom, and that packed pixels come back unchanged. Packed data that is cut short, or a target
 * that is too small, has to end in an exception.
 */
#include "engine/graphics/atlas_format.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/assets.h"

#include <gmock/gmock.h>

namespace cog {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(AtlasTest, WhatIsMissingIsNamed) {
    EXPECT_THAT([] { Sprite::Find("cells/dragon"); },
                ThrowsMessage<std::exception>(HasSubstr("cells/dragon")));
    EXPECT_THAT([] { ReadAsset("tables/none.json"); }, ThrowsMessage<std::exception>(HasSubstr("none.json")));
}

TEST(AtlasTest, SpriteShownSmallTakesASmallerCopy) {
    const Sprite sprite = Sprite::Find("cells/res_tree");
    // The region's uv width is a fraction of the atlas, so multiplying by its full side gives the
    // width in pixels of the copy chosen for this zoom.
    const auto width = [&](float zoom) { return sprite.Region(zoom).uv.Size().x * atlas::fullSide; };
    EXPECT_NEAR(width(0.8f), sprite.Size().x, 4);
    EXPECT_NEAR(width(0.4f), sprite.Size().x / 2, 4);
    // A quarter is the smallest copy, however far the zoom goes down.
    EXPECT_NEAR(width(0.01f), sprite.Size().x / 4, 4);
}

TEST(AtlasTest, PixelsSurviveCompressionAndEveryTruncationIsNoticed) {
    // Single pixels stand beside runs of two, five and four, zeros included.
    const std::vector<std::uint32_t> pixels{1, 2, 2, 7, 7, 7, 7, 7, 0, 0, 0, 0, 3};
    std::vector<std::uint32_t> words;
    atlas::Compress(pixels, words);

    std::vector<std::uint32_t> expanded(pixels.size());
    // Expand returns the words it did not use, so an empty result means that it consumed exactly
    // what Compress wrote.
    EXPECT_TRUE(atlas::Expand(words, expanded).empty());
    EXPECT_EQ(expanded, pixels);
    for (std::size_t kept = 0; kept < words.size(); ++kept)
        EXPECT_THROW(atlas::Expand(std::span(words).first(kept), expanded), std::runtime_error);
    // Five pixels end inside the run of sevens, so the run would overflow the target.
    EXPECT_THROW(atlas::Expand(words, std::span(expanded).first(5)), std::runtime_error);
}

} // namespace
} // namespace cog
