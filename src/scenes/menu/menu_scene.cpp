/*
 * Assembles the whole menu scene from the builders of its parts. MenuScene adds the services
 * first, because the windows need the MetaMM that AddServices returns, and then the sky, the main
 * layer, the windows and the notices. A single main SceneState is shared by the state manager and
 * MetaMM.
 */
#include "scenes/menu/menu_scene.h"

#include "feedback/windows/wind_manager.h"
#include "foundation/states/scene_state_manager.h"
#include "meta/entry/meta_mm.h"
#include "meta/rewards/act_mm.h"
#include "scenes/menu/arena_carousel.h"
#include "scenes/menu/battle_button.h"
#include "scenes/menu/card_window.h"
#include "scenes/menu/cards_tab.h"
#include "scenes/menu/chests.h"
#include "scenes/menu/currency_counters.h"
#include "scenes/menu/leaderboard.h"
#include "scenes/menu/menu_overlays.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/opponent_search.h"
#include "scenes/menu/prize_windows.h"
#include "scenes/menu/profile.h"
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
    // The manager starts in this state and MetaMM keeps a pointer to the same one, so the two must
    // not be given different states.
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
    // The plate is 45 units high, 3 more than the height that its contents and the tabs reckon
    // with.
    Image& topBar = Plate(canvas, "Top bar", "hud/top_bar", TopBand(0, menu::topBarHeight + 3));
    topBar.GetRect().isTapTarget = true;
    AddProfileButton(topBar, TopLeft({0, 0}, {152, menu::topBarHeight}));
    // The counters have to exist before the flies, since their icons are the targets.
    AddMenuFlies(scene, AddCurrencyCounters(topBar));
    AddTabBar(canvas);
}

// The parts are stacked by hand. From the bottom, the chests span 65 to 149, the button 157 to
// 222, and the carousel starts at 228; from the top, the panels span 54 to 95 and the carousel
// starts at 100. Changing one height means moving its neighbours, and the bars of the main layer
// cover the outer 42 and 53.
void AddBattleTab(SceneObject& windows) {
    Canvas& tab = MenuWindow(windows, TypeWindMeta::Menu_Battle).canvas;
    AddArenaCarousel(tab, Stretch({.top = 100, .bottom = 228}));
    AddStandingPanels(tab, Top({0, 54}, {346, 41}));
    AddBattleButton(tab, Bottom({0, 157}, {195, 65}));
    AddChestRow(tab, Bottom({0, 65}, {352, 84}));
}

void AddWindows(SceneObject& scene, MetaMM& metaMM) {
    SceneObject& windows = scene.AddChild("Windows");
    AddBattleTab(windows);
    AddCardsTab(windows);
    AddRankTab(windows);
    AddCardWindow(windows);
    AddChestWindow(windows);
    AddChestOpening(windows);
    AddNewContentWindow(windows);
    AddRankSlice(windows);
    AddProfileWindow(windows);
    AddNameWindow(windows);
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
