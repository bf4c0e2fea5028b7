/*
 * Drives an `AnimationController` through one sequence of integers, a trigger and a reactivation,
 * checking which clip is current after each step. The steps build on each other, so their order
 * matters.
 */
#include "engine/animation/animation_controller.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using AnimationControllerTest = EngineTest;

TEST_F(AnimationControllerTest, FollowsIntegersAndUsesUpTriggers) {
    // Static, so that the lambda can take their addresses without capturing them, and they outlast
    // the controller that points to them.
    static const auto stand = AnimationClip::Loop(1);
    static const auto jog = AnimationClip::Once(0.5f);
    static const auto dash = AnimationClip::Loop(1);
    SceneObject& figure = Boot().AddChild("Figure", [](SceneObject& object) {
        auto& controller = object.Add<AnimationController>();
        controller.entry = &stand;
        controller.transitions = {{.to = &stand, .parameter = "toBegin"},
                                  {.to = &jog, .parameter = "Run", .equals = 1},
                                  {.from = &stand, .to = &dash, .parameter = "Run", .equals = 2}};
    });
    auto& controller = figure.Get<AnimationController>();
    EXPECT_EQ(controller.Current(), &stand);

    controller.SetInteger("Run", 1);
    RunSeconds(1);
    EXPECT_FALSE(figure.Get<ClipPlayer>().IsPlaying()) << "a held integer must not restart its clip";
    // The way to `dash` starts from `stand` alone, so `jog` stays.
    controller.SetInteger("Run", 2);
    RunFrames();
    EXPECT_EQ(controller.Current(), &jog);

    controller.SetTrigger("toBegin");
    // One step leads to `stand` and the next to `dash`, as "Run" is still 2.
    RunFrames(2);
    EXPECT_EQ(controller.Current(), &dash);

    figure.SetActive(false);
    figure.SetActive(true);
    EXPECT_EQ(controller.Current(), &stand);
}

} // namespace
} // namespace cog
