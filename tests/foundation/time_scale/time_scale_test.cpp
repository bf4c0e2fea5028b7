/*
 * Registers factors with the time scale service and reads the resulting global scale, directly and
 * through the debug label.
 */
#include "engine/ui/label.h"
#include "foundation/time_scale/time_scale_debug.h"
#include "support/engine_test.h"

namespace cog {
namespace {

class TimeScaleTest : public EngineTest {
protected:
    SceneObject& scene = Boot([](SceneObject& root) {
        root.Add<TimeScaleManager>();
        root.Add<TimeScaleDebug>();
        root.Add<Label>();
        root.Add<TimeScaleDebugIndicator>();
    });
    ITimeScaleManager& manager = scene.Get<ITimeScaleManager>();
};

TEST_F(TimeScaleTest, IsTheProductOfEveryRegistration) {
    TimeScaleHandle slow;
    TimeScaleHandle fast;
    manager.BeginTimeScale(slow, 0.5f);
    manager.BeginTimeScale(fast, 3);
    // The same handle registers twice and both count: 0.5 * 3 * 0.5 = 0.75. It stays valid until
    // its second registration ends.
    manager.BeginTimeScale(slow, 0.5f);
    EXPECT_EQ(Time::Scale(), 0.75f);

    manager.EndTimeScale(slow);
    EXPECT_EQ(Time::Scale(), 1.5f);
    EXPECT_TRUE(slow.IsValid());
    manager.EndTimeScale(slow);
    // One call more than was registered; it must change nothing.
    manager.EndTimeScale(slow);
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_FALSE(slow.IsValid());
}

TEST_F(TimeScaleTest, TheDebugComponentSlowsTimeOnlyOnceEnabled) {
    RunFrames();
    EXPECT_EQ(scene.Get<Label>().GetText(), "TimeScale: 1");
    scene.Get<TimeScaleDebug>().SetEnabled(true);
    RunFrames();
    EXPECT_EQ(scene.Get<Label>().GetText(), "TimeScale: 0.5");
    // The debug component's factor has to go with its scene, or it would slow whatever runs next.
    UnloadScene();
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace cog
