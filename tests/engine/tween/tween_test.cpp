/*
 * Plays tweens on a booted scene and checks their values, timelines, callbacks and ends. Step
 * hands the engine a frame of chosen length, mostly a quarter second, which a float holds exactly,
 * so many results can be compared without a tolerance. Most tests move the fixture's `value` or
 * `object` and collect callbacks in `notes`, whose order shows what ran and when.
 */
#include "engine/tween/tween.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public EngineTest {
protected:
    void Step(float seconds = 0.25f, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame)
            engine->RunFrame(seconds);
    }

    // Linear easing keeps the expected values easy to work out: going from 0 to 2 in half a second
    // gives 1 after one step.
    Tween Line(float to, float seconds) {
        return tween::Field(object, value, to, seconds).Ease(Ease::Linear);
    }

    // Keeps only the pointer to the text, so it is meant for string literals.
    auto Note(const char* what) {
        return [this, what] { notes.emplace_back(what); };
    }

    /// The value after each of the next quarter seconds.
    std::vector<float> Watch(int frames) {
        std::vector<float> values;
        for (; frames > 0; --frames) {
            Step();
            values.push_back(value);
        }
        return values;
    }

    SceneObject& scene = Boot();
    SceneObject& object = scene.AddChild("Object");
    float value = 0;
    std::vector<std::string> notes;
};

// Takes the callback by value because the coroutine goes on after its caller has returned, when a
// reference to a temporary would be dead.
Task AwaitThenCall(Tween tween, std::function<void()> callback) {
    co_await tween;
    callback();
}

// The Back and Elastic cases leave the range from 0 to 1, so the result must not be clamped. The
// four OutBounce times fall on the curve's four arcs, one on each.
TEST(EaseTest, CurvesHaveTheirKnownShapes) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutSine, 0.75f, 0.8536f},   {Ease::InBack, 0.5f, -0.0877f},
        {Ease::OutBack, 0.5f, 1.0877f},      {Ease::OutElastic, 0.15f, 1.3536f},
        {Ease::OutBounce, 0.2f, 0.3025f},    {Ease::OutBounce, 0.5f, 0.7656f},
        {Ease::OutBounce, 0.8f, 0.94f},      {Ease::OutBounce, 0.95f, 0.9845f}};
    for (const auto& [ease, time, expected] : cases)
        EXPECT_NEAR(Eased(ease, time), expected, 1e-3f) << static_cast<int>(ease) << " at " << time;
}

TEST_F(TweenTest, EasesOutFromTheValueFoundAfterItsDelayAndEndsExactly) {
    tween::Field(object, value, 0.3f, 0.5f).Delay(0.5f).OnComplete(Note("done"));
    Step();
    value = 4.3f;
    // The start is read when the delay ends, so the change to 4.3 counts. Halfway, the default
    // easing has covered three quarters of the way: 4.3 - 0.75 * 4 = 1.3. The last value must be
    // the target itself, without rounding.
    EXPECT_THAT(Watch(3), ElementsAre(4.3f, testing::FloatEq(1.3f), 0.3f));
    // One more step shows that completion is not reported twice.
    Step();
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, FromWritesAtOnceAndRelativeAddsToIt) {
    Line(2, 0.5f).From(10).Relative();
    EXPECT_EQ(value, 10);
    // The target of 2 is added to the 10 just written, so the tween runs from 10 to 12.
    EXPECT_THAT(Watch(2), ElementsAre(11, 12));
}

TEST_F(TweenTest, LoopsRestartAndYoyosComeBack) {
    Line(2, 0.5f).Loop(2);
    // On the frame where a round ends and another follows, the value is already back at the start:
    // 0, not 2. Only the last round stays at its end.
    EXPECT_THAT(Watch(5), ElementsAre(1, 0, 1, 2, 2));
    const Tween yoyo = Line(4, 0.5f).Yoyo(2);
    // Yoyo counts single passes, so two of them lead from 2 to 4 and back again.
    EXPECT_THAT(Watch(4), ElementsAre(3, 4, 3, 2));
    EXPECT_FALSE(yoyo.IsPlaying());
}

TEST_F(TweenTest, SpeedSetsTheDurationByTheDistance) {
    // The distance is 20, which at 40 a second takes half a second. The second tween has no
    // distance to cover, so it completes first although it was started later.
    tween::Move(object, {12, 16, 0}, 40).AtSpeed().Ease(Ease::Linear).OnComplete(Note("landed"));
    tween::Move(scene.AddChild("There"), {}, 40).AtSpeed().OnComplete(Note("no way to go"));
    Step();
    EXPECT_EQ(object.Position(), Vector3(6, 8, 0));
    Step();
    EXPECT_THAT(notes, ElementsAre("no way to go", "landed"));
}

TEST_F(TweenTest, TurnsTheShortestWayAndLeavesOtherAxesAlone) {
    object.SetLocalEuler({0, 0, -10});
    tween::RotateLocal(object, {0, 0, 30}, 0.5f).Ease(Ease::Linear);
    tween::MoveZ(object, -2, 0.5f).Relative();
    Step();
    // From -10 to 30 is a turn of 40 degrees, with 10 in the middle. Taking the start as 350 and
    // turning back would give 190.
    EXPECT_NEAR(object.LocalEuler().z, 10, 1e-3f);
    // Changes x while the z tween is running; a tween that wrote the whole position would undo
    // this in the next step.
    object.SetPosition({7, 0, object.Position().z});
    Step();
    EXPECT_EQ(object.Position(), Vector3(7, 0, -2));
}

TEST_F(TweenTest, OnlyRealTimePassesWhileTheGameIsFrozen) {
    Time::SetScale(0);
    Line(1, 0.25f);
    tween::After(object, 0.25f, Note("scaled"));
    tween::AfterReal(object, 0.25f, Note("real"));
    Step();
    EXPECT_EQ(value, 0);
    EXPECT_THAT(notes, ElementsAre("real"));
}

TEST_F(TweenTest, SequencePlaysItsTimelineAgainFromTheSameStarts) {
    const Tween sequence = tween::NewSequence(object)
                               .Then(Line(2, 0.5f))
                               .With(tween::Scale(object, 3, 0.25f))
                               .Call(Note("top"))
                               .Wait(0.25f)
                               .Then(Line(6, 0.5f))
                               .Loop();
    // A round lasts 1.25 seconds, or five steps: two for the first line, one for the wait and two
    // for the second line. On the fifth step the next round begins, so 0 appears instead of 6, and
    // both lines run from the same starts as before.
    EXPECT_THAT(Watch(9), ElementsAre(1, 2, 2, 4, 0, 1, 2, 2, 4));
    EXPECT_THAT(notes, ElementsAre("top", "top"));
    EXPECT_EQ(object.LocalScale(), Vector3(3));
    sequence.Kill();
    EXPECT_THAT(Watch(1), ElementsAre(4));
}

TEST_F(TweenTest, KillAndCompleteReachOnlyTheirTargetsTweens) {
    SceneObject& other = scene.AddChild("Other");
    Line(8, 1).Delay(5).OnUpdate(Note("update")).OnComplete(Note("completed"));
    // It has no end to jump to, so Complete leaves it playing.
    const Tween endless = tween::Scale(object, 2, 1).Yoyo();
    // A delayed call is not a tween of its object's properties: Kill(other) stops the move below
    // but not this call, which only KillAll ends.
    const Tween call = tween::After(other, 1, {});
    tween::MoveX(other, 5, 1).OnComplete(Note("killed"));

    tween::Complete(object);
    EXPECT_EQ(value, 8);
    EXPECT_TRUE(tween::IsPlaying(other));
    tween::Kill(other);
    Step();
    EXPECT_EQ(other.Position().x, 0);
    // Completing skips the remaining delay too, and still reports one update and then the
    // completion.
    EXPECT_THAT(notes, ElementsAre("update", "completed"));
    EXPECT_TRUE(endless.IsPlaying() && call.IsPlaying());
    tween::KillAll();
    EXPECT_FALSE(endless.IsPlaying() || call.IsPlaying());
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndStartTweens) {
    Tween self;
    Tween later;
    // The tween completes itself from its own update, and its completion then kills a call due in
    // the same frame. The hundred new tweens make the storage likely to grow while a callback
    // stored in it is still running.
    self = Line(1, 9).OnUpdate([&] { self.Complete(); }).OnComplete([&] {
        notes.emplace_back("completed");
        later.Kill();
        for (int i = 0; i < 100; ++i)
            Line(5, 0);
    });
    later = tween::After(object, 0, Note("killed"));
    // Tweens started during a frame take effect in the next one, so the first value is still 1.
    EXPECT_THAT(Watch(2), ElementsAre(1, 5));
    EXPECT_THAT(notes, ElementsAre("completed"));

    // Its storage is in use again, and the old handle must not reach the new tenant.
    const Tween tenant = Line(0, 1);
    self.Kill();
    later.Kill();
    EXPECT_TRUE(tenant.IsPlaying());
}

TEST_F(TweenTest, DiesWithItsTargetItsOwnerOrItsScene) {
    SceneObject& doomed = scene.AddChild("Doomed");
    // Destroys the target in the first step, though the object lives until that frame ends.
    tween::Scale(doomed, 2, 1).OnUpdate([&] { doomed.Destroy(); }).OnComplete(Note("target"));
    Line(4, 1).OwnedBy(doomed).OnComplete(Note("owner"));
    // The sequence belongs to `object`, so losing the target of one step must not stop it from
    // reaching its call.
    tween::NewSequence(object).Then(tween::MoveX(doomed, 1, 1)).Call(Note("sequence outlives a step"));
    Step(0.25f, 5);
    // The line got a single step, a quarter of the way to 4, before its owner was gone.
    EXPECT_EQ(value, 1);

    const Tween endless = tween::NewSequence(object).Then(tween::MoveX(object, 1, 1)).Loop();
    tween::AfterReal(object, 0.5f, Note("scene"));
    Step();
    UnloadScene();
    Step(0.25f, 5);
    EXPECT_FALSE(endless.IsPlaying());
    EXPECT_THAT(notes, ElementsAre("sequence outlives a step"));
}

TEST_F(TweenTest, AFailingCallbackEndsOnlyItsTween) {
    Line(1, 1).OnUpdate([] { throw std::runtime_error("broken"); });
    tween::After(object, 0, Note("next"));
    // A second frame would log the error again if the failed tween were still running.
    Step(0.25f, 2);
    EXPECT_THAT(notes, ElementsAre("next"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("broken"), HasSubstr("Object"))));
}

TEST_F(TweenTest, ATaskWaitsForCompletionOrAKill) {
    const Tween killed = tween::Scale(object, 2, 9);
    // A kill resumes the waiting task just as completion does, so code after such a wait can't
    // take it that the tween reached its end.
    cog::Run(object, AwaitThenCall(killed, Note("killed")));
    cog::Run(object, AwaitThenCall(Line(1, 0.5f), Note("completed")));
    Step(0.25f, 3);
    EXPECT_THAT(notes, ElementsAre("completed"));
    killed.Kill();
    Step();
    EXPECT_THAT(notes, ElementsAre("completed", "killed"));
}

TEST_F(TweenTest, ShakeSwingsBothWaysWithinItsStrengthAndComesToRest) {
    object.SetLocalPosition({1, 2, 3});
    tween::ShakePosition(object, 1, {.strength = {0, 0.5f, 0}, .randomness = 0, .fadesOut = false});
    std::vector<float> heights;
    // Seventy frames go a little past the one second of the shake, so the last height is the one
    // at rest. Without fading or randomness, the swings must reach the full 0.5 to both sides of
    // 2.
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames();
        heights.push_back(object.LocalPosition().y);
        ASSERT_EQ(object.LocalPosition().x, 1);
    }
    EXPECT_NEAR(std::ranges::min(heights), 1.5f, 0.02f);
    EXPECT_NEAR(std::ranges::max(heights), 2.5f, 0.02f);
    EXPECT_EQ(heights.back(), 2);
}

TEST_F(TweenTest, StartingAndEndingTweensAllocatesNothingOnceWarm) {
    const auto play = [&] {
        // The callback captures a single pointer, small enough to be stored without an allocation
        // of its own.
        tween::MoveY(object, 1, 0.1f).OnComplete([this] { ++value; });
        tween::NewSequence(object).Then(tween::Scale(object, 2, 0.1f)).Wait(0.1f);
        // A quarter second outlasts both the move of 0.1 and the sequence of 0.2, so each round
        // gives back its storage before the next one starts.
        Step();
    };
    // The first round may allocate; the counter is created after it and sees only the rounds that
    // should reuse that storage.
    play();
    const AllocationCounter allocations;
    for (int round = 0; round < 100; ++round)
        play();
    EXPECT_EQ(allocations.Count(), 0);
}

} // namespace
} // namespace cog
