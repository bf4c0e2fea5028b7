// What a won, a lost and an abandoned match bring, and the order in which the player is shown it.

#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "feedback/windows/wind_manager.h"
#include "foundation/store/data_main_manager.h"
#include "meta/arenas/arena_cc.h"
#include "meta/arenas/arena_one.h"
#include "meta/chests/chest_cc.h"
#include "meta/entry/hand_over.h"
#include "meta/entry/meta_mm.h"
#include "meta/rewards/act_mm.h"
#include "meta/standing/experience_cc.h"
#include "meta/standing/liga_cc.h"
#include "progress/adapter/meta_adapter_mm.h"
#include "progress/savers/arena_saver.h"
#include "progress/savers/menu_saver.h"

namespace cog {
namespace {

using enum DataMainPeremen;

// Shared by the tween in FadeIn and the wait in Reveal, so that a revealed panel is fully drawn
// when the next step begins.
constexpr float fadeSeconds = 0.3f;
constexpr float barSeconds = 1;
/// A newcomer with less is spared the experience bar after a win.
constexpr int experienceWorthShowing = 11;

// Returns at once while the fade runs on, so two panels can fade together. Reveal adds the wait.
void FadeIn(CanvasGroup& panel) {
    panel.blocksRaycasts = true;
    tween::Fade(panel, 1, fadeSeconds);
}

} // namespace

// The result is saved before the first co_await, so a run cancelled during the show loses none of
// it. What follows draws from the values in `before` to those now in the store.
Task ActMM::StartAct_WIN(int GAME_numberArena) {
    // Must come before SaveWin, which overwrites the cups and the experience that the bars start
    // from.
    const Before before = OpenPlayedArena(GAME_numberArena);
    SaveWin(before);
    co_await NextFrame(cts.Token());

    // A win in an arena that was already complete brings no cups, so the rank window is left out.
    if (!before.wasComplete && menuSaver->Get_MenuSave(TypeMenu::Rank).isOpenMenu)
        co_await ShowWindow(TypeWindMeta::Wind_RankMini, before.cup_from);
    co_await ShowLeague(before.cup_from);
    // The test looks at the total before the match: from 0 a first win brings 20 points, and the
    // bar is still left out.
    if (before.fromExperience >= experienceWorthShowing)
        co_await ShowExperience(before.fromExperience);
    co_await ShowNewContent();

    co_await Reveal(*canvasGroup_Arena);
    co_await before.page.ArenaWin(cts.Token());
    // The save is read afresh after ArenaWin, while wasComplete dates from before the match, so
    // the window opens just for the win that completes the arena.
    if (!before.wasComplete && arenaSaver->Get_ArenaSave(GAME_numberArena).isComplete)
        co_await ShowWindow(TypeWindMeta::Wind_OpenChest, before.arena.Win_lvlChest + 1);

    co_await Reveal(*canvasGroup_Chest);
    if (PutChest(GAME_numberArena, true))
        co_await Pause(2);
    co_await TRY_ArenaOpen();
    co_await GiveBackControls();
}

Task ActMM::StartAct_LOSS(int GAME_numberArena) {
    const Before before = OpenPlayedArena(GAME_numberArena);
    SaveLoss(before, false);
    co_await NextFrame(cts.Token());

    co_await ShowLeague(before.cup_from);
    co_await ShowExperience(before.fromExperience);
    co_await ShowNewContent();
    co_await Reveal(*canvasGroup_Arena);
    co_await before.page.ArenaLoss(cts.Token(), false);
    // Not awaited, so the chests fade in along with the controls.
    FadeIn(*canvasGroup_Chest);
    co_await GiveBackControls();
}

// An abandoned match earns no experience, so the panel fades in without running its bar.
Task ActMM::StartAct_LOSS_AUTO(int GAME_numberArena) {
    const Before before = OpenPlayedArena(GAME_numberArena);
    SaveLoss(before, true);
    co_await NextFrame(cts.Token());

    co_await ShowLeague(before.cup_from);
    FadeIn(*canvasGroup_Experience);
    co_await Reveal(*canvasGroup_Arena);
    co_await before.page.ArenaLoss(cts.Token(), true);
    FadeIn(*canvasGroup_Chest);
    co_await GiveBackControls();
}

ActMM::Before ActMM::OpenPlayedArena(int numberArena) {
    const ArenaTable& arena = arenaSaver->Get_ArenaTable(numberArena);
    // Arena numbers are one ahead of the indices used here: arena 3 has index 2.
    metaMM->arenaCC->Init(numberArena - 1);
    return {
        .arena = arena,
        .page = metaMM->arenaCC->Get_MArena(numberArena - 1),
        .wasComplete = arenaSaver->Get_ArenaSave(numberArena).isComplete,
        .cup_from = dataMainManager->GetInt(COMBAT_CupMy),
        .fromExperience = dataMainManager->GetInt(META_Experience),
    };
}

void ActMM::SaveWin(const Before& before) {
    Add(COMBAT_STAT_countWin, 1);
    Add(META_Gem, before.arena.Win_Gem);
    Add(META_Hamer, MetaMM::X_gemToHamer * before.arena.Win_Gem);
    Add(META_Key, before.arena.Win_Key);
    // A win in an arena already complete is worth half the experience, and no cups.
    Add(META_Experience, before.wasComplete ? 10 : 20);
    if (!before.wasComplete) {
        Add(COMBAT_CupMy, before.arena.countCup_win);
        // Grows with each gain of cups, but SaveLoss takes nothing from it.
        Add(META_CupOnlyPlus, before.arena.countCup_win);
    }
    // The arena's share and the chest are saved in other files later on. A kill before them leaves this note
    // for the next start.
    const bool winsWereEven = arenaSaver->Get_ArenaSave(before.arena.numberArena).countWin % 2 == 0;
    // Written before Save, so that the gains and the note of what is still owed are stored
    // together. The flag holds the parity before this win is counted: with countWin at 4 it is
    // true, and counting the win would make it odd.
    HandOver::WinNote(before.arena.numberArena, winsWereEven).Write(*dataMainManager);
    dataMainManager->Save();
}

void ActMM::SaveLoss(const Before& before, bool isAbandoned) {
    Add(COMBAT_STAT_countLost, 1);
    if (!isAbandoned) {
        // A third of the keys of a win, rounded up: 10 keys give 4. The division is done in float,
        // since an integer one would drop the fraction before ceil sees it.
        Add(META_Key, static_cast<int>(std::ceil(static_cast<float>(before.arena.Win_Key) / 3)));
        Add(META_Experience, before.wasComplete ? 5 : 10);
    }
    // Outside the check above, so abandoning a match costs the same cups as losing it.
    if (!before.wasComplete)
        Add(COMBAT_CupMy, -before.arena.countCup_loss);
    ClearHandOverAndSave();
}

void ActMM::Add(DataMainPeremen key, int amount) {
    dataMainManager->PlusDataMain(key, amount, false);
}

Task ActMM::Reveal(CanvasGroup& panel) {
    FadeIn(panel);
    co_await Pause(fadeSeconds);
}

Task ActMM::ShowWindow(TypeWindMeta kind, int value) {
    windMetaMM->OpenWind(kind);
    windMetaMM->UpdateParam(kind, value, 0);
    // The window has to be opened before this, or the wait would end at once.
    co_await WaitUntil([this, kind] { return !windMetaMM->IsOpenWind(kind); }, cts.Token());
}

Task ActMM::ShowLeague(int cup_from) {
    co_await Pause(0.3f);
    // UpdateLiga reads the current cups from the store, so the result must be saved by now. The
    // rise is announced when the bar is full, after one second, and the longer pause leaves 1.5
    // seconds for it.
    const bool rose = metaMM->ligaCC->UpdateLiga(barSeconds, cup_from);
    co_await Pause(rose ? 2.5f : barSeconds);
}

Task ActMM::ShowExperience(int fromExperience) {
    co_await Reveal(*canvasGroup_Experience);
    metaMM->experienceCC->UpdateExperience(barSeconds, fromExperience);
    co_await Pause(barSeconds);
}

Task ActMM::ShowNewContent() {
    std::vector<NewContent>& news = metaAdapterMM->Get_list_NewContent();
    for (int index = 0; index < std::ssize(news); ++index)
        co_await ShowWindow(TypeWindMeta::Wind_NewContent, index);
    // Cleared after the last window, because each window is given an index into this list.
    news.clear();
}

Task ActMM::GiveBackControls() {
    // Set before the fades, so both panels respond while they are still appearing. The two fades
    // run side by side, and only the second is awaited.
    canvasGroup_PVPButton->interactable = canvasGroup_Menu->interactable = true;
    FadeIn(*canvasGroup_PVPButton);
    co_await Reveal(*canvasGroup_Menu);
}

} // namespace cog
