/*
 * Checks the vertices, glyphs and allocations that a frame of UI produces. Each test boots a
 * canvas, changes a widget and calls Draw, which runs a frame before building the draw list, so
 * layout and text are up to date when vertices are read. Sizes are given in canvas units but
 * vertices come out in pixels, 1.5 to the unit.
 */
#include "engine/graphics/graphics.h"
#include "engine/text/glyph_cache.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_test.h"
#include "support/allocation_counter.h"

namespace cog {
namespace {

class UiDrawingTest : public UiTest {
protected:
    const DrawList& Draw(float pixelScale = 1) {
        RunFrames();
        return engine->Get<Graphics>().BuildFrame(pixelScale);
    }

    /// The bounding box of all that a frame draws.
    Rect Covered() {
        // The box starts inside out, so the first vertex replaces both corners. If nothing is
        // drawn it stays that way, which is why the empty cases look at the vertices instead.
        Rect bounds{Vector2(1e6f), Vector2(-1e6f)};
        for (const DrawVertex& vertex : Draw().Vertices())
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        return bounds;
    }

    Label& BootLabel(std::string_view text) {
        BootCanvas([&](SceneObject& canvas) {
            auto& label =
                Widget<Label>(Widget<LineLayout>(canvas, {}, {}, LayoutAxis::Vertical).Object(), {});
            label.Object().Add<SizeFitter>(true, true);
            label.SetStyle({.size = 20, .outline = 0.1f, .drop = 0.1f});
            label.SetText(text);
        });
        return engine->Scene().GetInChildren<Label>();
    }
};

TEST_F(UiDrawingTest, ASlicedFillShortensAllTheWayToNothing) {
    Image* fill = nullptr;
    BootCanvas([&](SceneObject& canvas) {
        fill = &Widget<Image>(canvas, {200, 14});
        fill->sprite = Sprite::Find("ui/bar_fill_green");
        fill->fill = ImageFill::FromLeft;
    });
    for (const float amount : {1.0f, 0.5f, 0.02f}) {
        fill->fillAmount = amount;
        // The bar is 200 x 14 units, or 300 x 21 pixels, centred on (270, 480), so its lower left
        // corner is (120, 469.5). That corner must stay put while the width shrinks, down to 6
        // pixels at 0.02.
        EXPECT_THAT(Covered().min, IsAt(120, 469.5f));
        EXPECT_THAT(Covered().Size(), IsAt(300 * amount, 21));
    }
    fill->fillAmount = 0;
    EXPECT_TRUE(Draw().Vertices().empty());
}

TEST_F(UiDrawingTest, ClipsAndAlphaReachIntoNestedCanvases) {
    CanvasGroup* group = nullptr;
    BootCanvas([&](SceneObject& canvas) {
        group = &Widget<CanvasGroup>(canvas, {20, 20});
        group->Object().Get<UiRect>().clipsChildren = true;
        Widget<Image>(Widget<Canvas>(group->Object(), {}).Object(), {100, 100}).sprite = Sprite::White();
    });
    group->alpha = 0.2f;
    // The 100 unit image is cut to the group's 20 units, which are 30 pixels, although a nested
    // canvas sits between them.
    EXPECT_THAT(Covered().Size(), IsAt(30, 30));
    // An alpha of 0.2 is 51 out of 255 in the vertex colour.
    EXPECT_EQ(Draw().Vertices()[0].color[3], 51);
    group->alpha = 0;
    EXPECT_TRUE(Draw().Vertices().empty());
}

TEST_F(UiDrawingTest, SettledTextMapsTexelsToPixelsOfTheDrawable) {
    BootLabel("H");
    // One letter in this style makes eight vertices, and the last four are the quad measured here.
    // At a pixel scale of 2, its size in drawable pixels must equal its size in texels, and its
    // corner must fall on a whole drawable pixel, that is, a multiple of 0.5.
    const std::span<const DrawVertex> quad = Draw(2).Vertices().last(4);
    const Vector2 pixels = glm::abs(quad[2].position - quad[0].position) * 2.0f;
    EXPECT_THAT(glm::abs(quad[2].uv - quad[0].uv) * float(GlyphPage::side), IsAt(pixels.x, pixels.y));
    EXPECT_THAT(glm::round(quad[0].position * 2.0f) / 2.0f, IsAt(quad[0].position.x, quad[0].position.y));
}

TEST_F(UiDrawingTest, TheGlyphCacheIsNeitherFloodedByATweenNorUnbounded) {
    Label& label = BootLabel("A");
    // The scale runs from 0.01 to 2.00 in 200 steps with a draw at each, yet no more than 12
    // glyphs may be left in the cache.
    for (int step = 1; step <= 200; ++step) {
        label.Object().SetLocalScale(float(step) / 100);
        Draw();
    }
    auto& cache = engine->Get<GlyphCache>();
    EXPECT_LE(cache.GlyphCount(), 12u);

    // A hundred different large glyphs push the cache past its limit, and the next frame empties
    // it. RunFrames builds no draw list, so the count is still 0 when read. The Draw after it must
    // bring the label's glyph back.
    for (char32_t letter = 0x4E00; letter < 0x4E00 + 100; ++letter)
        cache.Get(letter, {.em = 400});
    RunFrames();
    EXPECT_EQ(cache.GlyphCount(), 0u);
    EXPECT_EQ(Draw().Vertices().size(), 8u);
}

TEST_F(UiDrawingTest, ASteadyFrameAllocatesNothingEvenAsANumberCounts) {
    Label& label = BootLabel("<color=green>0123456789</color>");
    // Drawing once with all ten digits, and starting the touch, gets the first-time work done
    // before the counter exists. The later texts are shorter and use only digits already drawn.
    Draw();
    Press(Pixel(0, 0));
    const AllocationCounter allocations;
    for (const char* text : {"10", "9", "8"}) {
        label.SetText(text);
        Draw();
    }
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
} // namespace cog
