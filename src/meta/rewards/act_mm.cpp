// What a visit of the menu begins with. The sequences themselves are in act_mm_sequences.cpp.

#include "meta/rewards/act_mm.h"

#include "engine/ui/canvas_group.h"
#include "foundation/loading/scene_manager.h"
#include "foundation/states/scene_state_manager.h"
#include "foundation/store/data_main_manager.h"
#include "meta/arenas/arena_cc.h"
#include "meta/arenas/arena_one.h"
#include "meta/arenas/but_pvp.h"
#include "meta/chests/chest_cc.h"
#include "meta/counters/res_cc.h"
#include "meta/entry/hand_over.h"
#include "meta/entry/meta_mm.h"
#include "meta/paging/paginated_scroll_rect.h"
#include "meta/standing/experience_cc.h"
#include "meta/tabs/menu_cc.h"
#include "progress/combat/combat_manager.h"
#include "progress/kinds/scene_index.h"
#include "progress/savers/arena_saver.h"
#include "progress/savers/chest_slot_saver.h"

#include <algorithm>
#include <ranges>

namespace cog {
namespace {

// The object stays active, so its components keep running unseen. The returned group lets the
// caller show the panel again.
CanvasGroup* Hide(const Component& controller) {
    auto& panel = controller.Object().Get<CanvasGroup>();
    panel.alpha = 0;
    panel.blocksRaycasts = false;
    return &panel;
}

} // namespace

void ActMM::StartAct(MetaMM& metaMM1) {
    metaMM = &metaMM1;
    Run(StartAct1());
}

Task ActMM::StartAct1() {
    const CancelToken token = cts.Renew();
    const HandOver match = HandOver::Read(*dataMainManager);
    // A match to settle takes over the whole visit. The start page and the opening of arenas below
    // belong to a visit without one.
    if (match.NeedsSettling()) {
        co_await Settle(match);
        co_return;
    }

    // Comes before StartPage, because finishing the work can change the gems and arena records
    // that the choice of page depends on.
    FinishNotedWork(match);
    metaMM->arenaCC->Init(StartPage());
    // The carousel centres its start page in the next frame, which would undo a scroll begun before.
    co_await NextFrame(token);
    co_await NextFrame(token);
    co_await TRY_ArenaOpen();
}

// The hand-over is taken by value, so the coroutine owns it across its waits.
Task ActMM::Settle(HandOver match) {
    HidePanels();
    // Locked before the first wait and unlocked after the sequence, so the lock covers all of it.
    metaMM->resCC->isLockUpdateInfoRes = true;
    co_await NextFrame(cts.Token());

    auto& state = Object().GetInChildren<SceneState>();
    sceneStateManager->Push(state);
    // A match that did not end, or ended with neither result set, goes to the last branch.
    if (match.isPlayEnd && match.isWin)
        co_await StartAct_WIN(match.numberArena);
    else if (match.isPlayEnd && match.isLoss)
        co_await StartAct_LOSS(match.numberArena);
    else
        co_await StartAct_LOSS_AUTO(match.numberArena);
    sceneStateManager->Pop(state);
    metaMM->resCC->Unlock();
}

void ActMM::HidePanels() {
    canvasGroup_Experience = Hide(*metaMM->experienceCC);
    canvasGroup_Arena = Hide(*metaMM->arenaCC);
    canvasGroup_PVPButton = Hide(*metaMM->butPVP);
    canvasGroup_Menu = Hide(*metaMM->menuCC);
    canvasGroup_Chest = Hide(*metaMM->chestCC);
    // These two are also made non-interactable, which Hide does not do.
    canvasGroup_PVPButton->interactable = canvasGroup_Menu->interactable = false;
}

void ActMM::ClearHandOverAndSave() {
    // A default hand-over overwrites the old one, and saving at once keeps the next visit from
    // finding it again.
    HandOver().Write(*dataMainManager);
    dataMainManager->Save();
}

/// A win's notes tell how far its sequence came: its arena's share, then the bonus of a completed arena, then
/// the slot chest. A chest's note tells that its contents are paid.
void ActMM::FinishNotedWork(const HandOver& note) {
    if (note.IsOpenedNote()) {
        // In this kind of note numberArena holds the number of a chest slot. A slot that is
        // already empty needs nothing more.
        if (ChestSlotSave& slot = chestSlotSaver->Get_ChestSlotSave(note.numberArena); slot.isHaveChest) {
            slot.Set_empty();
            chestSlotSaver->Save(false);
        }
    } else if (note.IsWinNote() || note.IsBonusNote()) {
        // In a win's note isLoss tells whether the count of wins was odd when noted. Noted at 4
        // wins, isLoss is false: a count still at 4 means the share is owed, and 5 means it was
        // taken.
        const ArenaSave& record = arenaSaver->Get_ArenaSave(note.numberArena);
        // A bonus note comes before the record's save that completes the arena.
        const bool isShareOwed =
            note.IsBonusNote() ? !record.isComplete : (record.countWin % 2 == 0) == !note.isLoss;
        // A completed record under a bonus note has had its share, which leaves the bonus to
        // credit.
        if (isShareOwed && record.isOpen)
            ArenaOne::TakeWin(*dataMainManager, *arenaSaver, note.numberArena);
        else if (note.IsBonusNote() && record.isComplete)
            ArenaOne::CreditBonus(*dataMainManager, arenaSaver->Get_ArenaTable(note.numberArena));
        // The chest is the last step of a win, so both kinds of note leave it owed. No sequence is
        // playing, so it goes in without animation.
        PutChest(note.numberArena, false);
    } else if (note.IsChestNote() && ChestsAreEven() == !note.isLoss) {
        // The same parity test for chests: noted at 2, a count still at 2 means that the chest
        // never got in, and 3 means that it did.
        PutChest(note.numberArena, false);
    }
    ClearHandOverAndSave();
}

// Returns whether the chest found a slot. Without an empty one the chest is forgone, and the note
// is cleared all the same.
bool ActMM::PutChest(int numberArena, bool isAnim) {
    bool isPut = false;
    if (chestSlotSaver->IS_haveEmptyPlace()) {
        // Saved before the chest is added. If the game stops in between, FinishNotedWork can tell
        // from the parity whether the chest got in, and neither loses nor doubles it.
        HandOver::ChestNote(numberArena, ChestsAreEven()).Write(*dataMainManager);
        dataMainManager->Save();
        isPut = metaMM->chestCC->AddChest(arenaSaver->Get_ArenaTable(numberArena).Win_lvlChest, isAnim);
    }
    ClearHandOverAndSave();
    return isPut;
}

bool ActMM::ChestsAreEven() const {
    // Parity is enough because a note covers a single chest, which changes the count by one.
    return std::ranges::count(chestSlotSaver->Get_ChestSlotSaveS(), true, &ChestSlotSave::isHaveChest) % 2 ==
           0;
}

/// The highest arena that the player can enter, and failing that the highest completed one.
int ActMM::StartPage() const {
    const int gems = dataMainManager->GetInt(DataMainPeremen::META_Gem);
    // The first pass leaves out completed arenas. If arenas 1 to 3 are open, 3 is complete and the
    // gems pay for each, arena 2 wins and its page index 1 is returned.
    for (const bool mayBeComplete : {false, true})
        for (const ArenaSave& arena : std::views::reverse(arenaSaver->Get_ArenaSaveS()))
            if (arena.isOpen && (mayBeComplete || !arena.isComplete) &&
                arenaSaver->Get_Enter_Gem(arena.numberArena) <= gems)
                return arena.numberArena - 1;
    // No open arena is affordable, so the carousel starts at its first page.
    return 0;
}

Task ActMM::TRY_ArenaOpen() {
    const ArenaCC& carousel = *metaMM->arenaCC;
    int cupsToOpen = 0;
    for (ArenaOne* page : carousel.list_ArenaOne) {
        // Each arena's cups add to those before it: steps of 0, 50 and 100 give thresholds of 0,
        // 50 and 150.
        cupsToOpen += arenaSaver->Get_ArenaTable(page->nomerArena).plusCup_forOpenArena;
        page->Update_needCupForOpen(cupsToOpen);
    }

    // A separate loop, so that the pages have their thresholds before the first pause.
    for (ArenaOne* page : carousel.list_ArenaOne) {
        if (!page->isNeedOpen || page->isOpen)
            continue;
        carousel.paginatedScrollRect->GotoPage(page->indexArena);
        co_await Pause(1);
        page->OpenArena();
        co_await Pause(0.5f);
    }
}

void ActMM::DEBAG_WIN(bool isWin) {
    const int numberArena = metaMM->arenaCC->Get_MArenaCurent().nomerArena;
    const ArenaSave& arena = arenaSaver->Get_ArenaSave(numberArena);
    const int fee = arenaSaver->Get_Enter_Gem(numberArena);
    // A closed or completed arena, or too few gems for the fee, ends this without any change.
    if (!arena.isOpen || arena.isComplete || dataMainManager->GetInt(DataMainPeremen::META_Gem) < fee)
        return;

    dataMainManager->MinusDataMain(DataMainPeremen::META_Gem, fee, false);
    // Written before the scene loads, because StartAct1 reads the hand-over to decide what to
    // settle.
    HandOver{numberArena, true, true, isWin, !isWin}.Write(*dataMainManager);
    combatManager->GAME_end(isWin);
    sceneManager->LoadSceneAsync(scene_index::start);
}

} // namespace cog
