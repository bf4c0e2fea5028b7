#pragma once

#include "engine/injection/injected.h"
#include "engine/tasks/waits.h"
#include "feedback/windows/wind_kinds.h"
#include "foundation/base/abstract_service.h"
#include "foundation/store/data_main.h"

namespace cog {

class ArenaOne;
class ArenaSaver;
class CanvasGroup;
class ChestSlotSaver;
class ICombatManager;
class IDataMainManager;
class IMetaAdapterMM;
class ISceneManager;
class ISceneStateManager;
class MenuSaver;
class MetaMM;
class WindMetaMM;
struct ArenaTable;
struct HandOver;

/// Settles the last match when the menu starts: it saves the whole result at once, and then plays it to the
/// player step by step. The first scene state below its object is on the stack meanwhile.
class ActMM : public AbstractService<ActMM> {
public:
    /// Starts a run, cancelling one that is under way.
    void StartAct(MetaMM& metaMM1);
    Task StartAct1();

    Task StartAct_WIN(int GAME_numberArena);
    Task StartAct_LOSS(int GAME_numberArena);
    /// For a match that was left unfinished.
    Task StartAct_LOSS_AUTO(int GAME_numberArena);

    /// Scrolls to each arena whose cups have been won, and opens it.
    Task TRY_ArenaOpen();

    /// For debugging: ends a match in the selected arena without playing it.
    void DEBAG_WIN(bool isWin);

private:
    /// The arena that was played, and how things stood before the match.
    struct Before {
        const ArenaTable& arena;
        ArenaOne& page;
        bool wasComplete;
        int cup_from;
        int fromExperience;
    };

    // Routing.
    Task Settle(HandOver match);
    void HidePanels();
    int StartPage() const;

    // The store's side of a result.
    Before OpenPlayedArena(int numberArena);
    void SaveWin(const Before& before);
    void SaveLoss(const Before& before, bool isAbandoned);
    void Add(DataMainPeremen key, int amount);
    void ClearHandOverAndSave();
    /// Finishes, without showing it, what a note of the store says that an earlier visit left undone.
    void FinishNotedWork(const HandOver& note);
    /// Puts the chest of a win in this arena into a free slot, under a note, and clears the win's note.
    /// False when there was no free slot.
    bool PutChest(int numberArena, bool isAnim);
    bool ChestsAreEven() const;

    // The steps of the sequences.
    Delay Pause(float seconds) const { return Delay(seconds, cts.Token()); }
    /// Fades a panel in and waits for it.
    Task Reveal(CanvasGroup& panel);
    Task ShowWindow(TypeWindMeta kind, int value);
    Task ShowLeague(int cup_from);
    Task ShowExperience(int fromExperience);
    Task ShowNewContent();
    Task GiveBackControls();

    Injected<ISceneManager> sceneManager{this};
    Injected<IDataMainManager> dataMainManager{this};
    Injected<ISceneStateManager> sceneStateManager{this};
    Injected<ArenaSaver> arenaSaver{this};
    Injected<ICombatManager> combatManager{this};
    Injected<MenuSaver> menuSaver{this};
    Injected<WindMetaMM> windMetaMM{this};
    Injected<IMetaAdapterMM> metaAdapterMM{this};
    Injected<ChestSlotSaver> chestSlotSaver{this};

    CancelSource cts;
    MetaMM* metaMM = nullptr;
    CanvasGroup* canvasGroup_Experience = nullptr;
    CanvasGroup* canvasGroup_Arena = nullptr;
    CanvasGroup* canvasGroup_PVPButton = nullptr;
    CanvasGroup* canvasGroup_Menu = nullptr;
    CanvasGroup* canvasGroup_Chest = nullptr;
};

} // namespace cog
