#include "scenes/menu/menu_scene.h"

#include "engine/ui/canvas_group.h"
#include "feedback/windows/wind_manager.h"
#include "foundation/states/scene_state_manager.h"
#include "meta/chests/chest_cc.h"
#include "meta/entry/meta_mm.h"
#include "meta/rewards/act_mm.h"
#include "scenes/menu/arena_carousel.h"
#include "scenes/menu/battle_button.h"
#include "scenes/menu/currency_counters.h"
#include "scenes/menu/menu_overlays.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/opponent_search.h"
#include "scenes/menu/sky.h"
#include "scenes/menu/standing_panels.h"
#include "scenes/menu/tab_bar.h"

namespace cog {
namespace {

using namespace theme;

MetaMM& AddServices(SceneObject& scene) {
    SceneObject& services = scene.AddChild("Services");
    auto& mainState = services.Add<SceneState>();
    mainState.updateParentState = true;
    services.Add<SceneStateManager>().InitialStates = {&mainState};
    services.Add<WindMetaMM>();

    SceneObject& rewards = scene.AddChild("Rewards");
    rewards.Add<ActMM>();
    MakeLayer(rewards.AddChild("Layer"));

    auto& metaMM = services.Add<MetaMM>();
    metaMM.sceneStateMain = &mainState;
    return metaMM;
}

/// What stays in front of every tab.
void AddMainLayer(SceneObject& scene) {
    Canvas& canvas = StateCanvas(scene);
    Image& topBar = Plate(canvas, "Top bar", "hud/top_bar", TopBand(0, menu::topBarHeight + 3));
    topBar.GetRect().isTapTarget = true;
    Node(topBar, "Profile", TopLeft({0, 0}, {112, menu::topBarHeight}));
    AddMenuFlies(scene, AddCurrencyCounters(topBar));
    AddTabBar(canvas);
}

void AddBattleTab(SceneObject& windows) {
    Canvas& tab = MenuWindow(windows, TypeWindMeta::Menu_Battle).canvas;
    AddArenaCarousel(tab, Stretch({.top = 100, .bottom = 228}));
    AddLeagueBadge(tab, Top({-88, 54}, {170, 41}));
    AddExperienceBar(tab, Top({88, 54}, {170, 41}));
    AddBattleButton(tab, Bottom({0, 157}, {195, 65}));

    SceneObject& chests = Node(tab, "Chests", Bottom({0, 65}, {352, 84}));
    chests.Add<CanvasGroup>();
    chests.Add<ChestCC>();
}

void AddWindows(SceneObject& scene, MetaMM& metaMM) {
    SceneObject& windows = scene.AddChild("Windows");
    AddBattleTab(windows);
    MenuWindow(windows, TypeWindMeta::Menu_Cards);
    MenuWindow(windows, TypeWindMeta::Menu_Rank);
    AddOpponentSearch(windows, metaMM);
}

} // namespace

void MenuScene(SceneObject& scene) {
    MetaMM& metaMM = AddServices(scene);
    AddSky(scene);
    AddMainLayer(scene);
    AddWindows(scene, metaMM);
    AddMenuNotices(scene);
}

} // namespace cog
