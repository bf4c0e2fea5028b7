/*
 * Boots the game with the surviving context and checks that a unit type gets its own template and
 * that taps are blocked while a scene change is covered.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/loading/scene_manager.h"
#include "progress/progress_test.h"
#include "progress/savers/unit_saver.h"

namespace cog {
namespace {

using SurvivingContextTest = ProgressTest;

TEST_F(SurvivingContextTest, EachUnitGetsItsOwnTemplate) {
    BootWithProgress({}, [](TypeUnit type) { return Template{std::string(EnumName(type))}; });
    EXPECT_EQ(Service<UnitSaver>().Get_UnitTable(TypeUnit::Tower_Mag).prefabUnit.name, "Tower_Mag");
}

TEST_F(SurvivingContextTest, TheCoverStopsTapsOnlyWhileItShows) {
    int clicks = 0;
    BootWithProgress([&](SceneObject& scene) {
        SceneObject& screen = scene.AddChild("Screen");
        screen.Add<Canvas>().sortingOrder = 100;
        screen.AddChild("Button").Add<Button>().onClick.Add(screen, [&] { ++clicks; });
    });
    const auto tapAfter = [&](float seconds) {
        RunSeconds(seconds);
        Tap(ScreenSize() / 2.0f);
        return std::exchange(clicks, 0);
    };

    EXPECT_EQ(tapAfter(0.1f), 1);
    Service<ISceneManager>().LoadSceneAsync(0);
    // The taps come about 0.2, 1.4 and 2.5 seconds after the load begins, so the cover still stops
    // them at 1.4 and has gone by 2.5.
    EXPECT_EQ(tapAfter(0.2f), 0);
    EXPECT_EQ(tapAfter(1.2f), 0);
    EXPECT_EQ(tapAfter(1), 1);
}

} // namespace
} // namespace cog
