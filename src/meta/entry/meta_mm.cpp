/*
 * Sets up the menu scene, switches its tabs, and takes or returns a match's entry fee. The
 * controllers are found first, since the tabs and later steps use them, and `CreateTabs` fills the
 * map of windows that `OpenMenuOne` reads. `StartGame` and `CallOffGame` share `paidFee`, and put
 * gems and `HandOver` into one save.
 */
#include "meta/entry/meta_mm.h"

#include "feedback/windows/wind_manager.h"
#include "foundation/loading/scene_manager.h"
#include "foundation/states/scene_state_manager.h"
#include "foundation/store/data_main_manager.h"
#include "meta/arenas/arena_cc.h"
#include "meta/arenas/but_pvp.h"
#include "meta/chests/chest_cc.h"
#include "meta/counters/res_cc.h"
#include "meta/entry/hand_over.h"
#include "meta/rewards/act_mm.h"
#include "meta/standing/experience_cc.h"
#include "meta/standing/liga_cc.h"
#include "meta/tabs/menu_cc.h"
#include "progress/combat/combat_manager.h"
#include "progress/kinds/scene_index.h"
#include "progress/savers/arena_saver.h"
#include "progress/savers/menu_saver.h"

namespace cog {

void MetaMM::OnStart() {
    // Without combat set up the menu goes back to the start scene and sets nothing up itself, so
    // the controllers stay null.
    if (!combatManager->COMBAT_isInit) {
        tween::KillAll();
        sceneManager->LoadSceneAsync(scene_index::start);
        return;
    }

    FindControllers();
    CreateTabs();
    windMetaMM->Init();
    OpenMenuOne(TypeMenu::Battle);

    // Before the last match is settled, so that these two show the old values and can be animated from there.
    ligaCC->Init();
    experienceCC->Init();
    chestCC->Init();
    actMM->StartAct(*this);
}

void MetaMM::FindControllers() {
    const SceneObject& scene = Object().SceneRoot();
    menuCC = &scene.GetInChildren<MenuCC>();
    ligaCC = &scene.GetInChildren<LigaCC>();
    experienceCC = &scene.GetInChildren<ExperienceCC>();
    arenaCC = &scene.GetInChildren<ArenaCC>();
    butPVP = &scene.GetInChildren<ButPVP>();
    chestCC = &scene.GetInChildren<ChestCC>();
    resCC = &scene.GetInChildren<ResCC>();
}

void MetaMM::CreateTabs() {
    using enum TypeMenu;
    Dictionary_TypeMenu_TypeWindMeta.clear();
    menuCC->Init();
    for (const TypeMenu tab : {Soon, Cards, Battle, Rank, Events})
        CreateMenu(tab, tab == Battle);
}

void MetaMM::CreateMenu(TypeMenu typeMenu, bool isBig) {
    menuCC->AddMenuOne(typeMenu, isBig);
    // A tab whose window is `not_` stays out of the map: it can be selected, but no window opens.
    const TypeWindMeta window = menuSaver->Get_MenuTable(typeMenu).typeWindMeta;
    if (window != TypeWindMeta::not_)
        Dictionary_TypeMenu_TypeWindMeta.emplace(typeMenu, window);
}

void MetaMM::OpenMenuOne(TypeMenu typeMenu) {
    menuCC->OpenMenuOne(typeMenu);
    for (const auto& [tab, window] : Dictionary_TypeMenu_TypeWindMeta)
        windMetaMM->CloseWind(window, 0);
    if (Dictionary_TypeMenu_TypeWindMeta.contains(typeMenu))
        windMetaMM->OpenWind(Dictionary_TypeMenu_TypeWindMeta.at(typeMenu));
    // Comes after the window has opened, so that the top row and tab bar end up in front of it.
    sceneStateManager->GoTop(*sceneStateMain);
}

void MetaMM::StartGame(int numberArena) {
    // `NoInter` stands in for the search, so either window means that the fee is already taken; a
    // second tap must not take it again.
    if (windMetaMM->IsOpenWind(TypeWindMeta::FindOpponent) || windMetaMM->IsOpenWind(TypeWindMeta::NoInter))
        return;

    paidFee = arenaSaver->Get_Enter_Gem(numberArena);
    dataMainManager->MinusDataMain(DataMainPeremen::META_Gem, paidFee, false);
    HandOver{.numberArena = numberArena}.Write(*dataMainManager);
    // Must precede the window, which reads the arena from the store.
    dataMainManager->Save();
    windMetaMM->OpenWind(TypeWindMeta::FindOpponent);
}

void MetaMM::CallOffGame() {
    // `paidFee` is zeroed as it is returned, so a second call returns nothing.
    dataMainManager->PlusDataMain(DataMainPeremen::META_Gem, std::exchange(paidFee, 0), false);
    HandOver().Write(*dataMainManager);
    dataMainManager->Save();
}

} // namespace cog
