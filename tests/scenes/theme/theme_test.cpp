/*
 * Builds a gallery of the theme's widgets on one canvas, with a window on a layer of its own, and
 * examines it through names, taps, pixels and draw calls. Booting runs the recipe that fills in
 * states and window, and one frame follows before a test begins. Objects are found by name, so
 * renaming a widget in the gallery means changing the tests that look for it.
 */
#include "engine/graphics/camera.h"
#include "engine/ui/inspection.h"
#include "foundation/states/scene_state_manager.h"
#include "scenes/theme/theme.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace cog {
namespace {

using namespace theme;

void Gallery(Canvas& canvas) {
    Plate(canvas, "Bar", "hud/top_bar", TopBand(0, 44));
    auto& counters = Row(canvas, "Counters", TopBand(10, 22), 22);
    for (const char* icon : {"icons/gem", "icons/hammer", "icons/key"})
        Counter(counters, "Counter", icon, Sized({80, 20})).label.SetText("120");

    Ribbon(canvas, "Ribbon", "Arena 2", Hue::Red, TopLeft({4, 50}, {202, 49}));
    Banner(canvas, "Banner", "A long banner", Hue::Gold, TopRight({4, 54}, {140, 40}));

    auto& bars = Column(Panel(canvas, "Panel", TopLeft({8, 104}, {168, 100})), "Bars", Stretch(), 4);
    for (const float value : {0.02f, 0.06f, 0.45f, 1.0f}) {
        Slider& bar = ProgressBar(bars, "Bar", value < 0.4f ? Hue::Cyan : Hue::Gold, Sized({144, 17}));
        bar.SetValue(value);
        Caption(bar, "Text", fmt::format("{:.0f}/100", value * 100), font::small);
    }
    // Colour tags, wrapping, Cyrillic and Greek meet in one caption, so the batch test covers them
    // as well.
    Caption(Well(canvas, "Well", TopRight({8, 104}, {168, 98})), "Story",
            "Win Rate: <color=green>64%</color> and some words that wrap. Привет, Ωmega!",
            font::body.Wrapped(), Stretch(8));

    auto& buttons = Row(canvas, "Buttons", TopBand(210, 43), 6);
    TextButton(buttons, "Play", "Continue", Hue::Green, Sized({110, 43}));
    TextButton(buttons, "Locked", "Upgrade", Hue::Blue, Sized({110, 43})).interactable = false;
    Price(Face(PlateButton(buttons, "Buy", Hue::Purple, Sized({110, 43}))), "Price", "icons/gem", font::large,
          Sized({90, 24}))
        .label.SetText("250");

    // The row captions below are called Name too, so the search by name must meet this field
    // first.
    TextField(canvas, "Name", "Your name", TopLeft({8, 260}, {200, 38}));
    Pill(canvas, "Gain", "+6", InHue("ui/pill", Hue::Green), TopRight({100, 270}, {34, 20}));
    PictureButton(canvas, "Next", "icons/arrow_right", TopRight({40, 268}, {24, 24}));

    const Scroller list = ScrollList(Well(canvas, "Ranks", TopLeft({8, 306}, {200, 150})), "List", Stretch(3),
                                     3, Padding::All(3));
    const Scroller grid = ScrollGrid(canvas, "Grid", TopRight({8, 306}, {138, 150}), {42, 42}, {4, 4});
    // Sixteen items overflow both views of 150. The rows alone need 16 x 30 = 480; the grid fits
    // three cells across, 3 x 42 + 2 x 4 = 134 of 138, and so needs six lines. Clipped content is
    // thus part of the gallery.
    for (int i = 1; i <= 16; ++i) {
        Image& row = Plate(list.items, "Row", i == 2 ? "ui/row_player" : "ui/row", Sized({0, 30}));
        Caption(row, "Name", fmt::format("{}. Quigley", i), font::body.Left(), Stretch(Padding::Sides(8)));
        theme::Picture(grid.items, "League", fmt::format("leagues/league_{:02}", i), {});
    }
    auto& sizes = Column(canvas, "Sizes", BottomBand(30, 150));
    for (const Lettering* lettering : {&font::tiny, &font::body, &font::heading, &font::title, &font::huge})
        FittedCaption(sizes, "Size", "BATTLE page 89", *lettering);
}

/// Every widget of the theme on one canvas, and a window that can be opened over it.
class ThemeTest : public EngineTest {
protected:
    ThemeTest() {
        platform.screenSize = {720, 1280};
        Boot([&](SceneObject& scene) {
            states = &scene.Add<SceneStateManager>();
            auto& camera = scene.AddChild("Camera").Add<Camera>();
            camera.Object().SetPosition({0, 0, -10});
            camera.background = palette::sea;
            WorldCaption(scene, "World", "In the world", font::large, SortingLayer::Foreground)
                .Object()
                .SetPosition({0, -25, 0});
            Gallery(ScreenCanvas(scene, "Gallery", -1));

            const Layer layer = MakeLayer(scene.AddChild("Window"));
            const WindowParts parts = Window(layer.canvas, "Profile", {310, 260});
            Well(parts.body, "Content", Stretch());
            window = &layer.state;
            parts.close->onClick.Add(*window, [this] { states->Pop(*window); });
        });
        RunFrames();
    }

    static std::vector<std::string> ButtonNames() {
        std::vector<std::string> names;
        for (const SeenButton& seen : ReachableButtons())
            names.push_back(seen.button->Object().name);
        return names;
    }

    Rect RectOf(std::string_view name) { return engine->Scene().FindObject(name)->Get<UiRect>().WorldRect(); }

    SceneStateManager* states = nullptr;
    SceneState* window = nullptr;
};

TEST_F(ThemeTest, AWindowShutsOutWhatIsBelowUntilItIsClosed) {
    // Locked is listed although it is disabled, and Close is missing as the window has not been
    // pushed.
    EXPECT_THAT(ButtonNames(), testing::ElementsAre("Play", "Locked", "Buy", "Next"));
    states->Push(*window);
    RunSeconds(0.3f);
    EXPECT_THAT(ButtonNames(), testing::ElementsAre("Close"));
    SaveScreenshot("theme_window");
    Tap(RectOf("Close").Centre());
    // Just the two frames of the tap have passed, so this asks for Play and not for the full list.
    EXPECT_THAT(ButtonNames(), testing::Contains("Play"));
}

TEST_F(ThemeTest, EveryWidgetIsDrawnInOneBatch) {
    Tap(RectOf("Name").Centre());
    // The text holds a colour tag that is never closed, and the frame after it lets the field take
    // it in before the count.
    engine->input.Type("Pip <color=red>");
    RunFrames();
    SaveScreenshot("theme_gallery");
    EXPECT_EQ(CountDrawCalls(), 1);
}

TEST_F(ThemeTest, ASmallButtonTakesTapsBeyondItsPicture) {
    int clicks = 0;
    engine->Scene().FindObject("Next")->Get<Button>().onClick.Add(*window, [&] { ++clicks; });
    // The offsets run from the top right corner on both axes: 12 pixels out still counts as a tap
    // on the button, 20 does not.
    Tap(RectOf("Next").max + 12.0f);
    Tap(RectOf("Next").max + 20.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ThemeTest, AButtonSinksWhenPressedAndIsGreyWhenDisabled) {
    const auto besideEdge = [&](std::string_view name, float inwards) {
        return TakePicture().At(Vector2(RectOf(name).min.x + inwards, RectOf(name).Centre().y));
    };
    // Locked was made with a blue hue, so red and blue lying close together mean that the colour
    // has gone.
    const Color disabled = besideEdge("Locked", 14);
    EXPECT_NEAR(disabled.r, disabled.b, 0.2);
    EXPECT_LT(besideEdge("Play", 4).b, 0.5) << "its ink outline";
    // Held without Release, so the picture is taken with the button down. The rectangle is read
    // again and sea shows 4 pixels inside it, so the face shrinks while the rectangle does not.
    Press(RectOf("Play").Centre());
    EXPECT_GT(besideEdge("Play", 4).b, 0.9) << "the sea behind it";
}

} // namespace
} // namespace cog
