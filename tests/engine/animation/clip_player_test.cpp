/*
 * Checks curves by themselves, then a player that poses an Arm two levels below its figure.
 * Running frames only moves clip time on; the pose reaches the scene when BuildFrame prepares a
 * picture, so DrawAfter does both in that order. The clips are shared constants, and Current hands
 * back their addresses.
 */
#include "engine/animation/clip_player.h"
#include "engine/graphics/graphics.h"
#include "support/engine_test.h"

namespace cog {
namespace {

const AnimationClip walk = AnimationClip::Loop(1).MoveX("Arm", Curve::Line(0, 4)).MoveY("Missing", 1);
const AnimationClip strike = AnimationClip::Once(1).Turn("Arm", Curve::Line(0, 80)).Scale("Arm", 3);

class ClipPlayerTest : public EngineTest {
protected:
    // The member initialisers have already added the player when the Arm gets x = 10, the built
    // pose that the clips count from.
    ClipPlayerTest() { arm.SetLocalPosition({10, 0, 0}); }

    void DrawAfter(int quarterSeconds) {
        for (; quarterSeconds > 0; --quarterSeconds)
            engine->RunFrame(0.25f);
        engine->Get<Graphics>().BuildFrame();
    }

    SceneObject& figure = Boot().AddChild("Figure");
    SceneObject& arm = figure.AddChild("Body").AddChild("Arm");
    ClipPlayer& player = figure.Add<ClipPlayer>();
};

TEST(CurveTest, PassesThroughItsKeysAndIsLevelOutsideThem) {
    // Halfway to the second key InQuad yields 0.25, so At(2) is 2 + 0.25 * 4 = 3. Of two keys at
    // the same time the later one wins.
    const Curve curve{{1, 2}, {3, 6, Ease::InQuad}, {3, 0}};
    for (const auto& [time, value] : {std::pair(0.0f, 2.0f), {2, 3}, {3, 0}, {9, 0}})
        EXPECT_EQ(curve.At(time), value) << time;
    EXPECT_EQ(Curve::Swing(1, 5, 2).At(0.75f), 5);
    EXPECT_THROW(Curve({{1, 0}, {0, 1}}), std::invalid_argument);
}

TEST_F(ClipPlayerTest, PosesFromTheBuiltPoseOnlyForAPicture) {
    player.Play(walk);
    engine->RunFrame(0.25f);
    EXPECT_EQ(arm.LocalPosition().x, 10);
    player.CrossFade(walk, 1);
    arm.SetLocalScale(-1);
    // 0.25 s before and 1.25 s now make 1.5 s, half way through the loop, so x is 10 + 2.
    // Cross-fading to the clip already playing does not restart it.
    DrawAfter(5);
    EXPECT_EQ(arm.LocalPosition().x, 12);
    EXPECT_EQ(arm.LocalScale().x, -1);
    player.Stop();
    DrawAfter(0);
    EXPECT_EQ(arm.LocalPosition().x, 10);
}

TEST_F(ClipPlayerTest, CrossFadesAndHoldsTheLastPose) {
    player.Play(walk);
    DrawAfter(1);
    player.CrossFade(strike, 0.5f);
    DrawAfter(1);
    // The fade is half done: walk at 0.5 s gives 2 * 0.5, strike at 0.25 s gives 20 * 0.5 degrees
    // and a scale midway between 1 and 3.
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 11);
    EXPECT_NEAR(arm.LocalEuler().z, 10, 1e-3f);
    EXPECT_FLOAT_EQ(arm.LocalScale().x, 2);
    DrawAfter(8);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(arm.LocalPosition().x, 10);
    EXPECT_NEAR(arm.LocalEuler().z, 80, 1e-3f);
}

TEST_F(ClipPlayerTest, EndEventComesUndrawnUnlessTheClipWasCutShort) {
    player.Play(strike, {.speed = 2, .onEnd = [&] { player.CrossFade(walk, 0.1f); }});
    // At speed 2 the one-second clip ends after 0.5 s, between the two checks.
    RunSeconds(0.45f);
    EXPECT_EQ(player.Current(), &strike);
    RunSeconds(0.1f);
    EXPECT_EQ(player.Current(), &walk);

    const std::function<void()> cuts[] = {[&] { player.CrossFade(walk, 1); }, [&] { player.Stop(); },
                                          [&] { figure.SetActive(false); }, [&] { figure.Destroy(); }};
    // Destroying the figure has to stay the last cut, because each round starts by using the
    // figure again.
    for (const auto& cut : cuts) {
        figure.SetActive(true);
        player.Play(strike, {.onEnd = [] { ADD_FAILURE(); }});
        cut();
        DrawAfter(5);
    }
}

} // namespace
} // namespace cog
