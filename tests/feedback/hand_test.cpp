/*
 * Plays the pointing hints of a HandManager and checks when they hold the "Hand" state and when
 * they let it go. The fixture's constructor stages a scene through AddHandPointers and keeps the
 * manager in `hand`, so a test can start a gesture at once. Results are read from outside the
 * manager: IsPushed for the state, the images below its object for the pictures, and named objects
 * for position and activity.
 */
#include "feedback/feedback_test.h"
#include "scenes/shared/hand_pointers.h"

namespace cog {
namespace {

const Vector2 from{100, 200};
const Vector2 to{400, 600};

class HandTest : public FeedbackTest {
protected:
    HandTest() {
        Stage([&](SceneObject& scene) { hand = &AddHandPointers(scene); });
    }

    std::size_t PicturesShown() { return hand->Object().FindAllInChildren<Image>().size(); }

    HandManager* hand = nullptr;
};

TEST_F(HandTest, EachGestureHoldsTheStateAndLeavesNothingBehind) {
    const struct {
        const char* name;
        std::function<void()> begin;
        // The ends take no arguments, so a member pointer is enough, while the begins differ in
        // theirs and are wrapped in lambdas.
        void (HandManager::*end)();
    } gestures[] = {
        {"tap", [&] { hand->TabPixel(to, false); }, &HandManager::TurnOff},
        {"click", [&] { hand->ClickMir({}); }, &HandManager::ClickEnd},
        {"hold", [&] { hand->HoldPixel(to); }, &HandManager::HoldEnd},
        {"ping_pong", [&] { hand->PingPongPixel(from, to, 1); }, &HandManager::PingPongEnd},
        {"swipe", [&] { hand->SwipePixel(from, to, 0.8f); }, &HandManager::SwipeEnd},
        {"slide", [&] { hand->SliderPixel(from, to, 1); }, &HandManager::SliderEnd},
        {"eight", [&] { hand->ShowInfinity(); }, &HandManager::HideInfinity},
        {"sideways", [&] { hand->ShowHoriz(); }, &HandManager::HideHoriz},
        {"follow", [&] { hand->ShowFollow(); }, &HandManager::HideFollow},
        {"joystick", [&] { hand->ShowJoystick(); }, &HandManager::HideJoystick},
        {"floating_joystick", [&] { hand->ShowJoystick2(); }, &HandManager::HideJoystick2},
    };
    for (const auto& [name, begin, end] : gestures) {
        SCOPED_TRACE(name);
        begin();
        // A finger drags during the gesture and is lifted before the end call, so a touch must
        // neither end the hint early nor keep the state pushed afterwards.
        Press({250, 400});
        Move({320, 440});
        RunSeconds(0.7f);
        EXPECT_TRUE(IsPushed("Hand"));
        EXPECT_GT(PicturesShown(), 0u);
        SaveScreenshot(std::string("feedback_hand_") + name);
        Release();
        (hand->*end)();
        EXPECT_FALSE(IsPushed("Hand"));
        EXPECT_EQ(PicturesShown(), 0u);
    }
}

TEST_F(HandTest, ASlideLoopsInRealTimeAndStaysAboveLaterStates) {
    Time::SetScale(0);
    hand->SliderPixel(to, from, 1);
    // The second slide replaces the first, which ran the other way: after the pass the pointer
    // must stand at `to`, not at `from`.
    hand->SliderPixel(from, to, 1);
    const SceneObject& moving = Named("MovingHand");
    RunSeconds(1.2f);
    EXPECT_THAT(moving.Position(), IsAt(to));
    EXPECT_FALSE(moving.IsActive());
    // At 1.2 s the pass is over and the pointer hidden; at 1.55 s it is back at the start for the
    // next pass.
    RunSeconds(0.35f);
    EXPECT_THAT(moving.Position(), IsAt(from));
    EXPECT_TRUE(moving.IsActive());

    Cover();
    EXPECT_TRUE(Named("State").Get<SceneState>().IsTopmost());
    hand->ShowJoystick();
    // Ending the slide must not pop the state, because the joystick hint started just before still
    // needs it.
    hand->SliderEnd();
    EXPECT_TRUE(IsPushed("Hand")) << "another hint still shows";
    hand->ClickMir({});
    // The click is still playing when its scene goes, and the second that follows would expose
    // work that outlives the scene.
    UnloadScene();
    RunSeconds(1);
}

TEST_F(HandTest, AQuickTapUnderTheFollowerPlaysOnceOnTheOnlyPointer) {
    hand->ShowFollow();
    Tap(from);
    // The second tap comes before the first has played out and takes over the same pointer, so the
    // position is that of the last tap.
    Tap(to);
    EXPECT_THAT(Named("Tap").Position(), IsAt(to));
    EXPECT_TRUE(Named("Tap").IsActive());
    RunSeconds(1);
    EXPECT_FALSE(Named("Tap").IsActive());
    hand->HideFollow();
    EXPECT_FALSE(IsPushed("Hand"));
}

} // namespace
} // namespace cog
