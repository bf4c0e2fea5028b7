/*
 * Drives buttons, lists, sliders and text fields with simulated touches and checks who reacts.
 * Each marked button appends its letter to `clicks`, so the string records both which buttons
 * fired and in what order. Touch positions go through Pixel, which counts canvas units from the
 * screen's centre. The last test asks instead what the inspection functions report as visible and
 * reachable.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_test.h"

namespace cog {
namespace {

class PointerTest : public UiTest {
protected:
    /// A button that notes its mark in `clicks`.
    Button& Marked(SceneObject& parent, char mark, Vector2 position = {}) {
        auto& button = Widget<Button>(parent, {100, 40}, position);
        button.onClick.Add(button, [this, mark] { clicks += mark; });
        return button;
    }

    /// A view 100 high onto content 400 high, with a button at the top.
    ScrollView& BootList() {
        BootCanvas([&](SceneObject& canvas) {
            auto& view = Widget<ScrollView>(canvas, {100, 100});
            view.content = &Box(view.Object(), {100, 400});
            view.content->SetAnchor(align::top);
            view.content->SetPivot(align::top);
            // The content's top is 200 above its centre, so this button covers its first 40 units
            // and appears at y 10 to 50 on the screen. The other lies 200 below the top, at y
            // -150, outside the view until the list is scrolled.
            Marked(view.content->Object(), 'a', {0, 180});
            Marked(view.content->Object(), 'b', {0, 0});
        });
        return engine->Scene().GetInChildren<ScrollView>();
    }

    std::string clicks;
};

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheTopmostTarget) {
    Canvas* nested = nullptr;
    BootCanvas([&](SceneObject& canvas) {
        nested = &Widget<Canvas>(canvas, {200, 200});
        nested->sortingOrder = -1;
        Marked(nested->Object(), 'n');
        Marked(canvas, 'a');
        Marked(canvas, 'b', {0, 30});
        // The image covers the whole screen and is drawn last, but it is not a tap target, so
        // touches pass through it.
        Widget<Image>(canvas, {360, 640}).sprite = Sprite::White();
    });
    Tap(Pixel(0, 0));
    EXPECT_TRUE(IsPointerOverUi());
    // Both 'a' and 'b' cover this point, and the later sibling wins. The nested canvas is sorted
    // below them until its order becomes 1.
    Tap(Pixel(0, 15));
    Press(Pixel(0, 0));
    // Releasing away from the pressed button gives no click, and at this point there is no target
    // under the pointer either.
    Move(Pixel(0, -100));
    Release();
    EXPECT_FALSE(IsPointerOverUi());
    nested->sortingOrder = 1;
    Tap(Pixel(0, 15));
    // A canvas scaled to nothing cannot be hit, so the tap falls through to 'a'.
    nested->Object().SetLocalScale(0);
    Tap(Pixel(0, 0));
    EXPECT_EQ(clicks, "abna");
}

TEST_F(PointerTest, GroupsSwitchOffEverythingBelowThem) {
    CanvasGroup* group = nullptr;
    Button* upper = nullptr;
    BootCanvas([&](SceneObject& canvas) {
        Marked(canvas, 'l');
        group = &Widget<CanvasGroup>(canvas, {});
        upper = &Marked(Widget<Canvas>(group->Object(), {}).Object(), 'u');
    });
    // A group or button that is not interactable still blocks the touch, so 'l' beneath it stays
    // silent. Only clearing blocksRaycasts lets the tap through, even across the nested canvas.
    group->interactable = false;
    Tap(Pixel(0, 0));
    group->interactable = true;
    upper->interactable = false;
    Tap(Pixel(0, 0));
    EXPECT_EQ(clicks, "");
    group->blocksRaycasts = false;
    Tap(Pixel(0, 0));
    EXPECT_EQ(clicks, "l");
}

TEST_F(PointerTest, ATargetMayGoAwayOrThrowInTheMiddleOfATouch) {
    Button *doomed = nullptr, *faulty = nullptr;
    BootCanvas([&](SceneObject& canvas) {
        doomed = &Marked(canvas, 'd');
        faulty = &Marked(canvas, 'f', {0, 100});
    });
    Press(Pixel(0, 0));
    // The pressed button is gone before the release, which must neither crash nor click something
    // else.
    doomed->Object().Destroy();
    RunFrames();
    Release();
    // The marking listener was added first, so 'f' is recorded before this one throws. The
    // exception must end up as a single logged error instead of leaving the frame.
    faulty->onClick.Add(*faulty, [] { throw std::runtime_error("broken"); });
    Tap(Pixel(0, 100));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    Press(Pixel(0, 100));
    UnloadScene();
    Release();
    EXPECT_EQ(clicks, "f");
}

TEST_F(PointerTest, DraggingAListCancelsTheClickAndFlingsIt) {
    ScrollView& view = BootList();
    Tap(Pixel(0, -150));
    Press(Pixel(0, 20));
    // This moves 1 and 2 units, or 1.5 and 3 pixels, which is too little to count as a drag.
    Move(Pixel(1, 22));
    Release();
    EXPECT_EQ(clicks, "a") << "a wobble is still a tap, and what is clipped takes none";

    Press(Pixel(0, 20));
    for (const float y : {30.0f, 40.0f, 50.0f})
        Move(Pixel(0, y));
    // The content has moved by the full 30 units since the press, with nothing lost to the
    // distance needed to start the drag.
    EXPECT_THAT(view.content->AnchoredPosition(), IsAt(0, 30));
    Release();
    RunFrames(10);
    // Release leaves the list with the finger's speed, so it coasts well past the 30 units it was
    // dragged.
    EXPECT_GT(view.content->AnchoredPosition().y, 60);
    EXPECT_EQ(clicks, "a");
}

TEST_F(PointerTest, AListResistsAtItsEndsAndSpringsBack) {
    ScrollView& view = BootList();
    Press(Pixel(0, 0));
    Move(Pixel(0, -100));
    // A pull of 100 units past the end moves the content by only part of that.
    EXPECT_THAT(view.content->AnchoredPosition().y, testing::AllOf(testing::Gt(-60), testing::Lt(-10)));
    Release();
    RunSeconds(2);
    EXPECT_THAT(view.content->AnchoredPosition(), IsAt(0, 0));

    view.velocity = {0, 3000};
    RunSeconds(3);
    // Content of 400 in a view of 100 can scroll by 300 at most, and the fling must settle exactly
    // there.
    EXPECT_THAT(view.content->AnchoredPosition(), IsAt(0, 300));
    view.CentreOn(view.content->Object().Children()[1]->Get<UiRect>());
    // Button 'b' is centred 200 below the content's top and the view's centre is 50 below its own,
    // so the scroll is 200 - 50 = 150.
    EXPECT_THAT(view.content->AnchoredPosition(), IsAt(0, 150));
}

TEST_F(PointerTest, ASliderFollowsTheFingerOnlyWhenInteractable) {
    Slider* slider = nullptr;
    BootCanvas([&](SceneObject& canvas) {
        Marked(canvas, 'a');
        slider = &Widget<Slider>(canvas, {100, 20});
        slider->fill = &Widget<Image>(slider->Object(), {100, 20});
    });
    // A slider is not interactable until told to be, so it lets this tap through to the button
    // beneath it.
    Tap(Pixel(25, 0));
    EXPECT_EQ(clicks, "a");
    slider->interactable = true;
    Press(Pixel(25, 0));
    // The slider runs from -50 to 50, so a touch at 25 is (25 + 50) / 100 = 0.75 of the way.
    // Further right, outside the slider, the drag still holds it and the value stops at 1.
    EXPECT_FLOAT_EQ(slider->fill->fillAmount, 0.75f);
    Move(Pixel(170, 0));
    EXPECT_EQ(slider->Value(), 1);
    slider->SetValue(NAN);
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(PointerTest, AFocusedFieldTakesWholeLettersUpToItsLimit) {
    InputField* field = nullptr;
    BootCanvas([&](SceneObject& canvas) {
        field = &Widget<InputField>(canvas, {100, 20});
        field->label = &Widget<Label>(field->Object(), {100, 20});
        field->characterLimit = 4;
    });
    const auto type = [&](std::string_view text) {
        engine->input.Type(text);
        RunFrames();
    };
    // Nothing has focus yet, so this letter is dropped.
    type("x");
    Tap(Pixel(0, 0));
    // The leading backspace finds an empty field, and the tab and the stray byte are skipped. The
    // second backspace removes the whole two-byte ж. That leaves room for ё and b, and the limit
    // of four counts letters, not bytes, so c and d are refused.
    type("\baя\t\xFFж\bёbcd");
    EXPECT_EQ(field->label->GetText(), "aяёb");
    // Typed text must show as it is, even when it looks like a tag.
    EXPECT_FALSE(field->label->Style().readsTags);
    // A tap elsewhere takes the focus away, so the backspace that follows changes nothing.
    Tap(Pixel(0, 100));
    type("\b");
    EXPECT_EQ(field->GetText(), "aяёb");
}

TEST_F(PointerTest, InspectionListsOnlyWhatAPlayerCanSeeAndReach) {
    BootCanvas([&](SceneObject& canvas) {
        const auto titled = [&](SceneObject& parent, std::string_view title, Vector2 position) {
            Widget<Label>(Marked(parent, '-', position).Object(), {100, 40}).SetText(title);
        };
        titled(canvas, "covered", {0, 0});
        titled(canvas, "off screen", {0, 900});
        auto& faded = Widget<CanvasGroup>(canvas, {});
        faded.alpha = 0;
        titled(faded.Object(), "faded", {0, -200});
        auto& backdrop = Widget<Image>(canvas, {200, 200});
        backdrop.sprite = Sprite::White();
        // As a tap target that is also opaque, the backdrop hides the first button from touch and
        // sight. "OK" is added after it and so lies on top.
        backdrop.GetRect().isTapTarget = true;
        titled(canvas, "OK", {0, 60});
    });
    const std::vector<SeenButton> buttons = ReachableButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].text, "OK");
    // The button is centred at (270, 480 + 60 * 1.5 = 570) and measures 150 x 60 pixels, so its
    // lower left corner is (195, 540).
    EXPECT_THAT(buttons[0].rect.min, IsAt(195, 540));
    ASSERT_EQ(VisibleTexts().size(), 1u);
    EXPECT_THAT(VisibleTexts()[0].rect.Centre(), IsAt(270, 570));
}

} // namespace
} // namespace cog
