/*
 * Checks that a failed lookup names what was asked for, that a smaller zoom picks a smaller
 * texture, and that pixels survive being written to a stream and read back. The reader reports
 * incomplete or ill-fitting data by returning false, so the last test looks at results and expects
 * no exceptions.
 */
#include "engine/graphics/baked_format.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/assets.h"

#include <gmock/gmock.h>

#include <sstream>

namespace cog {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SpriteTest, WhatIsMissingIsNamed) {
    EXPECT_THAT([] { Sprite::Find("cells/dragon"); },
                ThrowsMessage<std::exception>(HasSubstr("cells/dragon")));
    EXPECT_THAT([] { ReadAsset("tables/none.json"); }, ThrowsMessage<std::exception>(HasSubstr("none.json")));
}

TEST(SpriteTest, SpriteShownSmallTakesASmallerCopy) {
    const Sprite sprite = Sprite::Find("cells/res_tree");
    const auto width = [&](float zoom) { return sprite.Region(zoom).texture->Size(1).x; };
    EXPECT_NEAR(width(0.8f), sprite.Size().x, 4);
    EXPECT_NEAR(width(0.4f), sprite.Size().x / 2, 4);
    // Zooming out further than the smallest copy still gives that copy, a quarter of the full
    // width.
    EXPECT_NEAR(width(0.01f), sprite.Size().x / 4, 4);
}

TEST(SpriteTest, PixelsSurviveCompressionAndEveryTruncationIsNoticed) {
    const std::vector<std::uint32_t> pixels{1, 2, 2, 7, 7, 7, 7, 7, 0, 0, 0, 0, 3};
    std::ostringstream written;
    // A stamp line and a two-pixel image come first, so reading the image at index 1 has to step
    // over both correctly.
    written << "stamp\n";
    baked::WriteImage(written, std::array{9u, 8u});
    baked::WriteImage(written, pixels);
    const std::string file = written.str();

    std::vector<std::uint32_t> read(pixels.size());
    // Reads from a copy cut to the given number of bytes, into a target of the given size. The
    // stream is new each time, so no position or error state carries over between calls.
    const auto readSecond = [&](std::size_t bytes, std::size_t pixelCount) {
        std::istringstream stream(file.substr(0, bytes));
        return baked::ReadImage(stream, 1, std::span(read).first(pixelCount));
    };
    EXPECT_TRUE(readSecond(file.size(), pixels.size()));
    EXPECT_EQ(read, pixels);
    // Each possible length short of the full file is tried, so the cut also falls in the stamp, in
    // the first image and inside runs of the second.
    for (std::size_t bytes = 0; bytes < file.size(); ++bytes)
        EXPECT_FALSE(readSecond(bytes, pixels.size())) << bytes;
    // Eleven pixels end inside the run of four zeros, so the image does not fit although the file
    // is whole.
    EXPECT_FALSE(readSecond(file.size(), pixels.size() - 2));
}

} // namespace
} // namespace cog
