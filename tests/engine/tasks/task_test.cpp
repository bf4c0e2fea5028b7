/*
 * Runs coroutine tasks on a booted scene and checks what ends them: their delay, a cancelled
 * token, the loss of a component or scene, or an exception. Script's routines raise a counter only
 * after their wait is over, so a task that is cut off leaves no trace in it. The tests therefore
 * compare `ends` with the number of routines that should have got through.
 */
#include "engine/tasks/waits.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Offers small routines that count their ends.
struct Script : Component {
    Task Sleep(float seconds, int* ends, CancelToken token = {}) {
        co_await Delay(seconds, token);
        ++*ends;
    }
    Task SleepInRealTime(float seconds, int* ends) {
        co_await RealDelay(seconds);
        ++*ends;
    }
    Task Await(Task inner, int* ends) {
        co_await inner;
        ++*ends;
    }
    Task Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
};

/// Belongs to no component, and notes as it ends whether `isFreed` is set by then.
Task Watch(const bool* isFreed, std::optional<bool>* endedLate) {
    // A shared_ptr calls its deleter even when it holds null. This one therefore runs when the
    // coroutine's locals are destroyed, whether it finished or was cut off in its wait.
    const std::shared_ptr<void> atEnd(nullptr, [=](void*) { *endedLate = *isFreed; });
    co_await Delay(1);
}

class TaskTest : public EngineTest {
protected:
    // Adds one to `ends` itself when both tasks are through, on top of what they add. The vector
    // is filled by moves because an initializer list would have to copy the tasks.
    Task Both(Task first, Task second) {
        std::vector<Task> tasks;
        tasks.push_back(std::move(first));
        tasks.push_back(std::move(second));
        return script.Await(WaitAll(std::move(tasks)), &ends);
    }

    SceneObject& scene = Boot();
    Script& script = scene.AddChild("script").Add<Script>();
    int ends = 0;
};

TEST_F(TaskTest, DelaysEndOnTheirFrameAndOnlyScaledOnesStopWithTheTimeScale) {
    script.Run(script.Sleep(0.5f, &ends));
    // Half a second is 30 frames at 60 a second, so the delay must still be waiting after 29.
    RunFrames(29);
    EXPECT_EQ(ends, 0);
    RunFrames();
    EXPECT_EQ(ends, 1);

    Time::SetScale(0);
    const RunningTask scaled = script.Run(script.Sleep(0.1f, &ends));
    const RunningTask real = script.Run(script.SleepInRealTime(0.1f, &ends));
    RunSeconds(1);
    EXPECT_FALSE(scaled.IsDone());
    EXPECT_TRUE(real.IsDone());
}

TEST_F(TaskTest, CancellingEndsTheWaitAndEveryTaskThatAwaitsIt) {
    CancelSource source;
    const RunningTask nested = script.Run(script.Await(script.Sleep(1, &ends, source.Token()), &ends));
    const RunningTask joined =
        script.Run(Both(script.Sleep(1, &ends), script.Sleep(1, &ends, source.Token())));
    // Renew cancels the tokens handed out before and returns a fresh one. Of six possible
    // increments only this task's remains; even the sleep without a token ends with the group it
    // was joined to.
    script.Run(script.Sleep(1, &ends, source.Renew()));
    RunSeconds(2);
    EXPECT_EQ(ends, 1) << "only the task with the renewed token";
    EXPECT_TRUE(nested.IsDone() && joined.IsDone());
}

TEST_F(TaskTest, ATaskDiesWithAnyComponentInItsChainAndWithItsScene) {
    Script& other = scene.AddChild("other").Add<Script>();
    // The waiting routine belongs to `script` and the inner one to `other`, so destroying `other`
    // has to end both.
    script.Run(script.Await(other.Sleep(1, &ends), &ends));
    other.Object().Destroy();
    RunSeconds(2);
    script.Run(Both(script.Sleep(1, &ends), script.Sleep(1, &ends)));
    UnloadScene();
    RunSeconds(2);
    EXPECT_EQ(ends, 0);
}

TEST_F(TaskTest, BranchesEndBeforeTheMemoryOfTheirOwnerIsFreed) {
    struct Flagged : Component {
        explicit Flagged(bool& isFreed) : isFreed(isFreed) {}
        ~Flagged() override { isFreed = true; }
        bool& isFreed;
    };
    bool isFreed = false;
    std::optional<bool> endedLate;
    script.Object().Add<Flagged>(isFreed);
    script.Run(Both(Watch(&isFreed, &endedLate), script.Sleep(1, &ends)));
    script.Object().Destroy();
    RunFrames(2);
    // Empty would mean that the branch never ended, and true that it ended after the component was
    // destroyed, so both fail here.
    EXPECT_EQ(endedLate, false);
}

TEST_F(TaskTest, WaitAllEndsWithTheLastAndAFailureIsLoggedOnce) {
    script.Run(Both(script.Sleep(1, &ends), script.Sleep(0.5f, &ends)));
    RunSeconds(0.9f);
    EXPECT_EQ(ends, 1);
    RunSeconds(0.1f);
    // The longer sleep adds one and the routine waiting for both adds another, in the same frame.
    EXPECT_EQ(ends, 3);

    script.Run(Both(script.Fail(), script.Sleep(1, &ends)));
    RunSeconds(2);
    EXPECT_EQ(ends, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test/script: broken")));
}

} // namespace
} // namespace cog
