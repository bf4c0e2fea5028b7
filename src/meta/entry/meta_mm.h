#pragma once

#include "engine/injection/injected.h"
#include "feedback/windows/wind_kinds.h"
#include "foundation/base/abstract_service.h"
#include "progress/kinds/meta_kinds.h"

#include <map>

namespace cog {

class ActMM;
class ArenaCC;
class ArenaSaver;
class ButPVP;
class ChestCC;
class ExperienceCC;
class ICombatManager;
class IDataMainManager;
class ISceneManager;
class ISceneStateManager;
class LigaCC;
class MenuCC;
class MenuSaver;
class ResCC;
class SceneState;
class WindMetaMM;

/// The root of the menu scene: it sets the screen up, switches tabs and starts matches.
class MetaMM : public AbstractService<MetaMM> {
public:
    /// The hammers that come with each gem.
    static constexpr int X_gemToHamer = 4;

    void OnStart() override;

    void CreateMenu(TypeMenu typeMenu, bool isBig);
    /// Selects a tab and shows its window.
    void OpenMenuOne(TypeMenu typeMenu);

    /// Takes the entry fee, which the caller has checked, and begins the search for an opponent. Does nothing
    /// while a search is under way.
    void StartGame(int numberArena);
    /// Gives the fee back for a match that never found its opponent.
    void CallOffGame();

    /// Holds the top row and the tab bar, in front of every tab's window.
    SceneState* sceneStateMain = nullptr;

    /// The scene's controllers, found at its start.
    MenuCC* menuCC = nullptr;
    LigaCC* ligaCC = nullptr;
    ExperienceCC* experienceCC = nullptr;
    ArenaCC* arenaCC = nullptr;
    ButPVP* butPVP = nullptr;
    ChestCC* chestCC = nullptr;
    ResCC* resCC = nullptr;

private:
    void CreateTabs();
    void FindControllers();

    Injected<ICombatManager> combatManager{this};
    Injected<ISceneManager> sceneManager{this};
    Injected<WindMetaMM> windMetaMM{this};
    Injected<MenuSaver> menuSaver{this};
    Injected<ISceneStateManager> sceneStateManager{this};
    Injected<ArenaSaver> arenaSaver{this};
    Injected<IDataMainManager> dataMainManager{this};
    Injected<ActMM> actMM{this};

    std::map<TypeMenu, TypeWindMeta> Dictionary_TypeMenu_TypeWindMeta;
    int paidFee = 0;
};

} // namespace cog
