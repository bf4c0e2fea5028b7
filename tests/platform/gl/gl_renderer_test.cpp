/*
 * Draws small lists into an offscreen drawable and reads single pixels back to check placement,
 * cutting and texture handling. ColorAt draws the shared list again for each pixel asked, so quads
 * added between two reads join those already there. Begin starts the list anew where a test needs
 * several frames.
 */
#include "engine/graphics/glyph_page.h"
#include "platform/gl/letterbox.h"
#include "platform/gl/offscreen_renderer.h"

#include <gtest/gtest.h>

namespace cog {
namespace {

/// A screen of 100 x 200 on a drawable twice as fine and too wide for it.
class GlRendererTest : public testing::Test {
protected:
    static constexpr Vector2Int drawable{400, 400};

    GlRendererTest() { Begin(); }

    void Begin() { list.Begin({100, 200}); }

    // The scale is the smaller of 400 / 100 and 400 / 200, so 2, which leaves a bar of 100 on both
    // sides. Screen pixel (10, 5) is thus read at (120, 10), and x = -1 lands at 98, inside the
    // left bar.
    Color ColorAt(Vector2Int screenPixel) {
        renderer.Draw(list);
        return Screenshot(drawable).At(screenPixel * 2 + Vector2Int(100, 0));
    }

    static TextureRegion WriteBlock(GlyphPage& page, Vector2Int at, std::uint8_t coverage) {
        return page.Write(at, {8, 8}, std::vector(64, coverage).data(), 8);
    }

    OffscreenRenderer renderer{drawable};
    DrawList list;
};

TEST_F(GlRendererTest, ScreenIsCentredBetweenBlackBars) {
    list.background = colors::red;
    list.AddSprite(Sprite::White(), {{-50, 0}, {10, 10}});
    EXPECT_EQ(ColorAt({-1, 5}), colors::black);
    EXPECT_EQ(ColorAt({0, 0}), colors::white);
    EXPECT_EQ(ColorAt({10, 5}), colors::red);
    EXPECT_EQ(ColorAt({99, 199}), colors::red);
    EXPECT_EQ(ColorAt({100, 199}), colors::black);
    EXPECT_EQ(Letterbox({100, 200}, drawable).ToScreen({120, 50}), Vector2(10, 25));
}

TEST_F(GlRendererTest, ClipsAndStraightFillsCutTheImage) {
    // This fill keeps x below 30, and the next, counted from the far end, y from 170. The clip
    // comes after them and cuts just the last sprite; its far edges are exclusive, as 59 is shown
    // and 60 hidden.
    list.AddSprite(Sprite::White(), {{0, 0}, {100, 10}}, {}, {Fill::Method::Horizontal, 0.3f});
    list.AddSprite(Sprite::White(), {{0, 100}, {10, 200}}, {}, {Fill::Method::Vertical, 0.3f, true});
    list.SetClip({{40, 40}, {60, 60}});
    list.AddSprite(Sprite::White(), {{0, 0}, {100, 200}});

    for (const Vector2Int& shown : {Vector2Int(29, 5), {5, 171}, {40, 40}, {59, 59}})
        EXPECT_EQ(ColorAt(shown), colors::white) << shown.x << ", " << shown.y;
    for (const Vector2Int& hidden : {Vector2Int(31, 5), {5, 169}, {39, 50}, {50, 60}})
        EXPECT_EQ(ColorAt(hidden), colors::black) << hidden.x << ", " << hidden.y;
}

TEST_F(GlRendererTest, GlyphWrittenAfterItsPageWasLoadedShows) {
    GlyphPage page;
    list.AddQuad(WriteBlock(page, {0, 0}, 255), Rect{{0, 0}, {10, 10}}, {colors::red});
    EXPECT_EQ(ColorAt({5, 5}), colors::red);
    list.AddQuad(WriteBlock(page, {500, 1016}, 255), Rect{{20, 0}, {30, 10}});
    EXPECT_EQ(ColorAt({25, 5}), colors::white);
}

TEST_F(GlRendererTest, PagesKeepTheirPixelsWhileOthersComeAndGo) {
    std::array<GlyphPage, 9> pages;
    std::vector<TextureRegion> regions;
    // Coverage runs from 20 to 180 in steps of 20, so a page shown in another's place misses by
    // far more than the tolerance of 1.
    for (GlyphPage& page : pages)
        regions.push_back(WriteBlock(page, {0, 0}, 20 * (regions.size() + 1)));

    // Enough to fill the atlas, to bring pages back after it was emptied, and to outgrow it.
    const std::vector<std::vector<int>> frames{{0}, {1}, {2}, {0, 3}, {4}, {1, 4, 3}, {5, 6, 7, 8, 0}};
    for (const std::vector<int>& frame : frames) {
        Begin();
        for (const int page : frame)
            list.AddQuad(regions[page], Rect{{page * 10, 0}, {page * 10 + 10, 10}});
        for (const int page : frame)
            EXPECT_NEAR(ColorAt({page * 10 + 5, 5}).r * 255, 20 * (page + 1), 1) << page;
        EXPECT_EQ(renderer.DrawCalls(), 1);
    }
}

TEST_F(GlRendererTest, PictureThatCannotBeSavedIsAnError) {
    // This device opens normally but refuses written bytes for lack of space, so the failure must
    // be noticed at writing or closing.
    EXPECT_THROW(Screenshot(drawable).SavePng("/dev/full"), std::runtime_error);
}

} // namespace
} // namespace cog
