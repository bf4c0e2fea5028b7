/*
 * Opens and closes windows through two managers, by button and by direct call. WindowsTest stages
 * an "Open" button, a WindManager and a window that logs its hooks; the buttons and the manager
 * find the window by its type. The log then shows which calls took effect and in what order. The
 * last test stages its own scene for WindMetaMM, which has to run Init before it can open
 * anything.
 */
#include "feedback/feedback_test.h"
#include "feedback/windows/wind_buttons.h"

namespace cog {
namespace {

using namespace theme;
using testing::ElementsAre;

/// Notes its hooks, with whether it counted as open at that moment.
struct NotingWind : AbstractWind {
    // "open" means the window already counted as open when the hook ran, "early" that it did not
    // yet. OnCloseWind works likewise: "close" is noted while it still counts as open.
    void OnOpenWind() override { notes.emplace_back(IsOpenWind() ? "open" : "early"); }
    void OnCloseWind() override { notes.emplace_back(IsOpenWind() ? "close" : "late"); }
    // Just the overload with a number is noted, so an update with text leaves no trace in the log.
    void UpdateParam(int int1, int) override { notes.push_back(std::to_string(int1)); }
    std::vector<std::string> notes;
};

class WindowsTest : public FeedbackTest {
protected:
    void StageWindow() {
        Stage([&](SceneObject& scene) {
            Button& open = TextButton(ScreenCanvas(scene, "Screen", 0), "Open", "Open", Hue::Green,
                                      Bottom({0, 20}, {120, 43}));
            // This button is outside the window manager's object and names its window by type
            // alone.
            open.Object().Add<ButtonWindOpen>().typeWind = TypeWind::std;
            manager = &scene.AddChild("Windows").Add<WindManager>();
            SceneObject& object = manager->Object().AddChild("Window");
            // The close button is given no type; it sits inside the window it closes.
            Window(MakeLayer(object).canvas, "Window", {280, 220}).close->Object().Add<ButtonWindClose>();
            wind = &object.Add<NotingWind>();
            wind->typeWind = TypeWind::std;
        });
    }

    WindManager* manager = nullptr;
    NotingWind* wind = nullptr;
};

TEST_F(WindowsTest, ButtonsOpenAndCloseItAndRepeatsDoNothing) {
    StageWindow();
    Tap(Named("Open").Position());
    // The tap has already opened the window, so this call must not add a second "open" to the
    // notes.
    manager->OpenWind(TypeWind::std);
    manager->UpdateParam(TypeWind::std, 3, 0);
    manager->UpdateParam(TypeWind::std, "ignored", 0);
    EXPECT_TRUE(manager->IsOpenAnyWind());
    RunSeconds(1);
    SaveScreenshot("feedback_window");

    Tap(Named("Close").Position());
    // The window is closed by now, so this call must not add a second "close".
    manager->CloseWind(TypeWind::std, 0);
    EXPECT_FALSE(manager->IsOpenAnyWind());
    EXPECT_THAT(wind->notes, ElementsAre("open", "3", "close"));
    // No window of this type was staged, and asking for one throws instead of being ignored.
    EXPECT_THROW(manager->OpenWind(TypeWind::top), std::out_of_range);
}

TEST_F(WindowsTest, ADelayedCloseRunsInRealTimeIsNotCancelledAndDiesWithTheScene) {
    StageWindow();
    Time::SetScale(0);
    manager->CloseWind(TypeWind::std, 0.5f);
    // The close was ordered while the window was still shut. Opening it afterwards does not call
    // that off: it is open at 0.4 s and closed at 0.6 s.
    manager->OpenWind(TypeWind::std);
    RunSeconds(0.4f);
    EXPECT_TRUE(manager->IsOpenWind(TypeWind::std));
    RunSeconds(0.2f);
    EXPECT_FALSE(manager->IsOpenWind(TypeWind::std));

    manager->CloseWind(TypeWind::std, 0.5f);
    UnloadScene();
    RunSeconds(1);
}

TEST_F(WindowsTest, TheMenuFindsWindowsAnywhereAndRefusesTwoOfAKind) {
    const auto window = [](SceneObject& object) {
        MakeLayer(object);
        object.Add<WindMetaOne_Std>().typeWindMeta = TypeWindMeta::NoInter;
    };
    Stage([&](SceneObject& scene) {
        scene.AddChild("Service").Add<WindMetaMM>();
        // The window is a sibling of the service, not its child, so a search below the service's
        // own object would miss it.
        scene.AddChild("Window", window);
    });
    auto& windows = Named("Service").Get<WindMetaMM>();
    // Before Init no window is known, so even an existing kind throws.
    EXPECT_THROW(windows.OpenWind(TypeWindMeta::NoInter), std::out_of_range);
    windows.Init();
    windows.OpenWind(TypeWindMeta::NoInter);
    EXPECT_TRUE(IsPushed("Window"));

    engine->Scene().AddChild("Twin", window);
    // The second menu meets "Window" and "Twin" under the same kind and refuses them, since a kind
    // must lead to one window.
    EXPECT_THROW(engine->Scene().Add<WindMetaMM>().Init(), std::invalid_argument);
}

} // namespace
} // namespace cog
