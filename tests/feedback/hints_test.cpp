/*
 * Drives the travelling, blinking, flashing and health hints and checks what a player would see of
 * them. StageHint builds a scene with one hint and one image called "Mark", and the `wire`
 * callback assigns that image to whichever fields the hint type has. Tests then call the hint, let
 * frames or seconds pass, and look at the mark's position or activity. The health bar is staged
 * separately, since it needs a slider, a caption, a camera and a source of health.
 */
#include "feedback/feedback_test.h"
#include "feedback/hints/health_bars.h"
#include "feedback/hints/move_hints.h"
#include "feedback/hints/tap_hints.h"

namespace cog {
namespace {

using namespace theme;

class HintsTest : public FeedbackTest {
protected:
    /// Stages a hint whose canvas holds one mark, which `wire` gives to it.
    template <class Hint>
    Hint& StageHint(const std::function<void(Hint&, Image& mark)>& wire) {
        // The hint sits on "Hint" and its canvas under the child "State". The mark is looked up by
        // name later, so tests need no pointer into the scene.
        Stage([&](SceneObject& scene) {
            SceneObject& object = scene.AddChild("Hint");
            wire(object.Add<Hint>(),
                 Plate(MakeLayer(object.AddChild("State")).canvas, "Mark", {}, At({0, 0}, {}, {9, 9})));
        });
        return Named("Hint").Get<Hint>();
    }

    bool MarkShows() { return Named("Mark").IsActive(); }
};

// A source of health with a fixed maximum of 200, whose current value a test sets directly. At 0
// or below it counts as dead.
struct Fighter : Component, IAgentHealth {
    float agentHealth_healthMax() const override { return 200; }
    float agentHealth_healthNow() const override { return health; }
    int agentHealth_nlevel() const override { return 1; }
    bool agentHealth_isAlive() const override { return health > 0; }
    float health = 200;
};

TEST_F(HintsTest, TravellingHintsPushOnceAndASingleMoveHidesItself) {
    auto& choice = StageHint<ChoiceUIManager>([](auto& hint, Image& mark) {
        hint.ui_hand = &mark.GetRect();
        // One plate serves as both images, as this test looks at the movement alone.
        hint.image1 = hint.image2 = &Plate(mark, "Choice", {});
    });
    Time::SetScale(0);
    choice.ShowMove({}, {1, 0, 0}, {}, {});
    // The hint is already shown when the single move starts. If that pushed the state a second
    // time, one push would remain after the move hid itself, and the scene's own state would not
    // be current.
    choice.OneMove({}, {5, 0, 0}, 1);
    RunSeconds(1.1f);
    // This move and the target hint's below both end at the world point (5, 0, 0), so the same
    // pixel is expected for both.
    EXPECT_THAT(Named("Mark").Position(), IsAt(Vector2(360, 480)));
    EXPECT_EQ(stack->CurrentState(), &engine->Scene().Get<SceneState>());

    auto& target =
        StageHint<MoveTargetUIManager>([](auto& hint, Image& mark) { hint.ui_hand = &mark.GetRect(); });
    target.ShowMove({}, {5, 0, 0});
    RunSeconds(1.75f);
    EXPECT_THAT(Named("Mark").Position(), IsAt(Vector2(360, 480))) << "in the pause of the second pass";
}

TEST_F(HintsTest, OneBlinkRunsWhileHiddenAndTheOtherOnlyWhileShown) {
    auto& one = StageHint<OneTapUIManager>(
        [](auto& hint, Image& mark) { hint.GOB_tapL = hint.GOB_tapR = &mark.Object(); });
    // ShowTap is not called here, yet the mark blinks: off after the first frame, on after the
    // second, and off again 0.45 s later.
    one.Tab_L();
    RunFrames();
    EXPECT_FALSE(MarkShows());
    RunFrames();
    EXPECT_TRUE(MarkShows());
    RunSeconds(0.45f);
    EXPECT_FALSE(MarkShows());

    auto& two = StageHint<TwoTapUIManager>([](auto& hint, Image& mark) { hint.GOBs_tap = {&mark.Object()}; });
    two.Tab(0);
    // Five frames would be enough for a running blink to turn the mark on, so staying off shows
    // that this one waits for ShowTap.
    RunFrames(5);
    EXPECT_FALSE(MarkShows());
    two.ShowTap();
    RunFrames(2);
    EXPECT_TRUE(MarkShows());
}

TEST_F(HintsTest, ATargetMarkFlashesUnlessSwitchedOff) {
    auto& hint =
        StageHint<TapTargetUIManager>([](auto& each, Image& mark) { each.target = &mark.GetRect(); });
    hint.TabOne(Vector2(30, 40));
    RunSeconds(0.3f);
    EXPECT_TRUE(MarkShows());
    EXPECT_THAT(Named("Mark").Position(), IsAt(Vector2(30, 40)));
    RunSeconds(0.2f);
    // Once switched off, neither ShowTap nor Tab may light the mark or push the state; the
    // expectation fails if either happens.
    hint.SET_isWork = false;
    hint.ShowTap();
    hint.Tab({});
    EXPECT_FALSE(MarkShows() || IsPushed("Hint"));
}

TEST_F(HintsTest, AHealthBarFollowsItsSourceAndHidesWhenThatIsGone) {
    Stage([](SceneObject& scene) {
        auto& bar = scene.AddChild("Bar").Add<InfoHealthPL>();
        bar.mySlider = &ProgressBar(bar, "Slider", Hue::Green, Stretch());
        bar.textHealth = &Caption(bar, "Health", "", font::body);
    });
    auto& fighter = engine->Scene().AddChild("Fighter").Add<Fighter>();
    auto& bar = Named("Bar").Get<InfoHealthPL>();
    bar.SetCamera(*Camera::Main());
    // The bar has its camera and its source before it is shown.
    bar.Init(fighter);
    bar.Show();
    fighter.health = 50;
    // After 0.4 s the slider must have arrived at the new share, 50 / 200 = 0.25, while the
    // caption gives the bare health without the maximum.
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(bar.mySlider->Value(), 0.25f);
    EXPECT_EQ(bar.textHealth->GetText(), "50");

    // The bar keeps running after its source is destroyed and has to notice the loss by itself,
    // within two frames.
    fighter.Object().Destroy();
    RunFrames(2);
    EXPECT_FALSE(bar.Object().IsActive());
}

} // namespace
} // namespace cog
