/*
 * Starts six tweens on one object, kills the object's tweens halfway and runs out the remaining
 * time. The two that drive the rectangle must freeze, while those on the group, slider and
 * renderer still reach their ends.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using WidgetTweensTest = EngineTest;

TEST_F(WidgetTweensTest, KillingAnObjectsTweensStopsItsRectangleButNotItsLooks) {
    SceneObject& object = Boot().AddChild("Widget");
    UiRect& rect = UiRect::Of(object);
    auto& group = object.Add<CanvasGroup>();
    auto& slider = object.Add<Slider>();
    auto& renderer = object.Add<SpriteRenderer>();
    rect.SetAnchoredPosition({5, 0});
    tween::MoveAnchoredY(rect, 0, 0.5f).From(-400);
    tween::Resize(rect, {20, 60}, 0.5f);
    tween::Fade(group, 0, 0.5f);
    tween::SliderValue(slider, 1.1f, 0.5f);
    tween::Tint(renderer, colors::red, 0.5f);
    tween::FlashAmount(renderer, 0, 0.5f).From(1);

    engine->RunFrame(0.25f);
    tween::Kill(object);
    engine->RunFrame(0.25f);
    // Half the time gives three quarters of the way: -400 has risen to -100, and a 100 x 100
    // rectangle bound for 20 x 60 has reached 40 x 70.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(5, -100));
    EXPECT_EQ(rect.Size(), Vector2(40, 70));
    EXPECT_EQ(group.alpha, 0);
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(renderer.color, colors::red);
    EXPECT_EQ(renderer.flashAmount, 0);
}

} // namespace
} // namespace cog
