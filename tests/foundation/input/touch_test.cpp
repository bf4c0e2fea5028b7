/*
 * Feeds touches to a TouchManager and two swipe detectors and compares what they announce with an
 * expected log. Watch attaches a Note to a list of observers, and the Note writes its name and
 * arguments as a line whenever it is called. Tests press, move and release the finger, then call
 * Take to collect the lines since the last look. As all notes share one log, the order across
 * different events is checked too. SwipeTest adds whole strokes on top, given as still frames,
 * pixels per frame and moving frames.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/input/swipe_manager.h"
#include "support/engine_test.h"

namespace cog {
namespace {

/// Turns any hook into a line of a log: its name, then its arguments.
template <class T, class... Args>
struct Note final : T {
    Note(ObserverList<T>& list, std::string name, std::vector<std::string>& log)
        : name(std::move(name)), log(log) {
        // The list refers to this very object, so a Note must stay at its address; Watch creates
        // it on the heap for that reason.
        observers.Observe(list, *this);
    }

    // The fold starts from the name and appends the arguments in turn, so a hook without arguments
    // logs its name alone.
    void Do(typename T::Tag, Args... args) override { log.push_back((name + ... + Text(args))); }

    static std::string Text(bool flag) { return flag ? " yes" : " no"; }
    // Three significant digits keep the expected lines short: 43 / 150 appears as 0.287.
    static std::string Text(float number) { return fmt::format(" {:.3g}", number); }
    static std::string Text(Vector2 vector) { return Text(vector.x) + Text(vector.y); }

    std::string name;
    std::vector<std::string>& log;
    ObserverHandleManager observers;
};

using Lines = std::vector<std::string>;

/// On a screen of 500 x 1000, with a button in its centre.
class TouchTest : public EngineTest {
protected:
    TouchTest() {
        // The size is set before booting, since distances are reported as shares of it.
        platform.screenSize = {500, 1000};
        touch = &Boot([](SceneObject& scene) {
                     scene.Add<TouchManager>();
                     scene.AddChild("Canvas").Add<Canvas>().Object().AddChild("Button").Add<Button>();
                 }).Get<TouchManager>();
        RunFrames();
    }

    // The argument types of the hook are given by the caller, while the observer type follows from
    // the list.
    template <class... Args, class T>
    void Watch(ObserverList<T>& list, std::string name) {
        notes.push_back(std::make_shared<Note<T, Args...>>(list, std::move(name), log));
    }

    void WatchDrags() {
        Watch<bool>(touch->OnTouchBeginHorizontal, "begin x");
        Watch<float, float>(touch->OnTouchCurrentHorizontal, "x");
        Watch(touch->OnTouchEndHorizontal, "end x");
        Watch<bool>(touch->OnTouchBeginVertical, "begin y");
        Watch<float>(touch->OnTouchCurrentVertical, "y");
        Watch(touch->OnTouchEndVertical, "end y");
    }

    void WatchJoysticks() {
        Watch<Vector2>(touch->OnTouchJoystick, "fixed");
        Watch<Vector2, Vector2>(touch->OnTouchJoystick2, "floating");
    }

    // Hands over the lines and empties the log, so the next expectation starts from nothing.
    Lines Take() { return std::exchange(log, {}); }

    TouchManager* touch = nullptr;
    Lines log;
    // Holds notes of different types and keeps them attached. Declared after the log, they are
    // destroyed before it.
    std::vector<std::shared_ptr<void>> notes;
};

TEST_F(TouchTest, ATapIsAClickHoweverLongItLasts) {
    Watch<Vector2, bool>(touch->OnTouchBegin, "begin");
    Watch<Vector2>(touch->OnTouchCurrent, "held");
    Watch<Vector2>(touch->OnTouchCurrentEndUpdate, "held last");
    Watch<Vector2, float>(touch->OnTouchClick, "click");
    Watch<Vector2>(touch->OnTouchEnd, "end");
    WatchDrags();
    WatchJoysticks();

    Press({10, 20});
    platform.AdvanceUtc(100);
    RunFrames();
    EXPECT_TRUE(touch->IS_TouchNow());
    Release();
    EXPECT_FALSE(touch->IS_TouchNow());
    // The centre of the screen is covered by the button, hence "yes" here and "no" for the first
    // press.
    Press({250, 500});
    // The click carries the 100 s it lasted. No drag line appears, as the finger stayed put, but
    // both joysticks report their return to zero at the release.
    EXPECT_EQ(Take(), (Lines{"begin 10 20 no", "held 10 20", "held last 10 20", "click 10 20 100",
                             "end 10 20", "fixed 0 0", "floating 0 0 10 20", "begin 250 500 yes"}));
}

TEST_F(TouchTest, AClickEndsWithinAHundredthOfTheHeight) {
    Watch<Vector2, float>(touch->OnTouchClick, "click");
    // A hundredth of the height is 10 pixels, and reaching it is already too far. The axes are
    // judged separately: (9, -9) is longer than 10 and still clicks.
    for (const auto& [offset, clicks] :
         {std::pair{Vector2(9, -9), 1}, {Vector2(10, 0), 0}, {Vector2(0, -10), 0}}) {
        Press({100, 100});
        Move(Vector2(100) + offset);
        Release();
        EXPECT_EQ(Take().size(), clicks);
    }
}

TEST_F(TouchTest, ADragPhaseEndsAtATurnAPauseOrTheRelease) {
    WatchDrags();
    Press({100, 100});
    Move({150, 100});
    Move({200, 80});
    // A step of 50 pixels is given as a share of the width, 50 / 500 = 0.1, and of the height, 50
    // / 1000 = 0.05. The flag says whether the movement goes right or up.
    EXPECT_EQ(Take(), (Lines{"begin x yes", "x 0.1 0.05", "x 0.1 0.05", "begin y no", "y -0.02"}));
    Move({190, 80});
    EXPECT_EQ(Take(), (Lines{"end x", "begin x no", "x -0.02 -0.01"}));
    // One still frame doesn't end a phase. The y movement already paused during the last move, so
    // it ends now, while x has just stopped and lasts until the release.
    RunFrames();
    EXPECT_EQ(Take(), Lines{"end y"});
    Release();
    EXPECT_EQ(Take(), Lines{"end x"});
}

TEST_F(TouchTest, OneJoystickStaysAndTheOtherTrails) {
    WatchJoysticks();
    Press({100, 100});
    Move({143, 100});
    Move({100, 400});
    // The fixed stick reaches its full value at 150 pixels and the floating one at 86, so 43
    // pixels give 0.287 and 0.5. At y = 400 both are at full value, and the floating base has been
    // pulled up to 400 - 86 = 314.
    EXPECT_EQ(Take(),
              (Lines{"fixed 0.287 0", "floating 0.5 0 100 100", "fixed 0 1", "floating 0 1 100 314"}));
    // The reset moves the floating base under the finger, which makes its value zero.
    touch->Joystick2_reset();
    EXPECT_EQ(Take(), Lines{"floating 0 0 100 400"});
}

class SwipeTest : public TouchTest {
protected:
    template <class Detector>
    void Use() {
        Watch<Vector2>(engine->Scene().Add<Detector>().OnSwipe, "swipe");
        // Lets a frame pass with the new detector in place before the first stroke.
        RunFrames();
    }

    /// Moves the finger up by so many pixels in each of so many frames.
    void Drag(float pixels, int frames) {
        for (int i = 0; i < frames; ++i)
            Move(touch->Get_mousePosition() + Vector2(0, pixels));
    }

    /// What a whole touch reports that stands still for a while, then moves.
    Lines Stroke(int stillFrames, float pixels, int frames) {
        Press({0, 0});
        RunFrames(stillFrames);
        Drag(pixels, frames);
        Release();
        return Take();
    }
};

TEST_F(SwipeTest, AtTheReleaseOnlyTheLastMomentsCount) {
    Use<SwipeManager>();
    // A single jump is not a swipe, however far it goes.
    EXPECT_EQ(Stroke(0, 500, 1), Lines{});
    EXPECT_EQ(Stroke(0, 14, 6), Lines{});
    // Five of the six steps count, 5 x 15 = 75, whereas steps of 14 are too slow.
    EXPECT_EQ(Stroke(0, 15, 6), Lines{"swipe 0 75"});
    EXPECT_EQ(Stroke(0, 11, 60), Lines{});
    // Of 240 pixels just the last 13 steps are reported, 13 x 12 = 156, and the long wait before
    // them doesn't spoil the swipe.
    EXPECT_EQ(Stroke(100, 12, 20), Lines{"swipe 0 156"});
}

TEST_F(SwipeTest, TheFastDetectorReportsWhileTheFingerKeepsItsPace) {
    Use<SwipeFastManager>();
    // Two steps of 4 are enough for a report here, but steps of 3 are not.
    EXPECT_EQ(Stroke(0, 4, 3), Lines{"swipe 0 8"});
    EXPECT_EQ(Stroke(0, 3, 3), Lines{});
    // The slow finger covers 140 pixels in all, so distance alone doesn't make a swipe.
    EXPECT_EQ(Stroke(0, 2, 70), Lines{});
    // One touch can report more than once: first after three steps, 3 x 15 = 45, then again with
    // the fourth, 60.
    EXPECT_EQ(Stroke(70, 15, 4), (Lines{"swipe 0 45", "swipe 0 60"}));
}

} // namespace
} // namespace cog
