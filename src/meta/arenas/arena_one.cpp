/*
 * Draws one arena's page, opens the arena once enough cups are won, and books and plays the result
 * of a match. Saved figures change first and the show follows: `ArenaWin` books through `TakeWin`,
 * then flies icons and slides the cup bar towards numbers that already stand. A completion bonus
 * is held back in the shared `resCC` until its icons land. `Init` must come before the rest, as it
 * sets the number by which table and record are looked up.
 */
#include "meta/arenas/arena_one.h"

#include "engine/text/text.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "foundation/store/data_main_manager.h"
#include "meta/arenas/arena_cc.h"
#include "meta/counters/res_cc.h"
#include "meta/entry/hand_over.h"
#include "meta/entry/meta_mm.h"
#include "meta/paging/paginated_scroll_rect.h"
#include "progress/savers/arena_saver.h"

#include <fmt/format.h>

namespace cog {
namespace {

/// A currency of the rewards, which are all counted in gems.
struct Currency {
    DataMainPeremen key;
    int perGem;
    TypeUIFlyMeta icon;
    TypeUIFlyMeta_target counter;
};

// The withheld sums, the credited sums and the flights all loop over these rows, so a currency
// added here takes part in all three.
constexpr std::array currencies{
    Currency{DataMainPeremen::META_Gem, 1, TypeUIFlyMeta::gem, TypeUIFlyMeta_target::target_Gem},
    Currency{DataMainPeremen::META_Hamer, MetaMM::X_gemToHamer, TypeUIFlyMeta::hamer,
             TypeUIFlyMeta_target::target_Hamer},
};

constexpr int mostIcons = 20;
constexpr float cupSeconds = 1;

// A table with a `Win_Gem` of 4 gives a bonus of 20 gems, which each currency then multiplies by
// its `perGem`.
int BonusGems(const ArenaTable& table) {
    return 5 * table.Win_Gem;
}

} // namespace

void ArenaOne::OnWake() {
    paginatedScrollRect = &Object().GetInParents<PaginatedScrollRect>();
    paginatedScrollRect->OnSelectedPageChanged.Add(*this,
                                                   [this](int iArena) { OnSelectedPageChanged(iArena); });
}

const ArenaTable& ArenaOne::Table() const {
    return arenaSaver->Get_ArenaTable(nomerArena);
}

ArenaSave& ArenaOne::Record() const {
    return arenaSaver->Get_ArenaSave(nomerArena);
}

void ArenaOne::Init(int indexArena1, int needCupForOpen, ArenaCC& arenaCC1) {
    arenaCC = &arenaCC1;
    indexArena = indexArena1;
    nomerArena = indexArena1 + 1;
    isOpen = Record().isOpen;
    // Reset here because `Update_needCupForOpen` returns early for an open arena and would leave
    // an old true in place.
    isNeedOpen = false;
    Update_needCupForOpen(needCupForOpen);
    ShowState();

    const ArenaTable& table = Table();
    textPlusWin->SetText(fmt::format("+{}", table.countCup_win));
    textPlusLoss->SetText(fmt::format("-{}", table.countCup_loss));
    mySlider_cup->SetValue(CupShare());
    ShowCups(Record().countCurrentCup);
    imageMain->sprite = table.sprite;
    textArena->SetText(fmt::format("Arena {}", nomerArena));
    textName->SetText(table.nameArena);
}

void ArenaOne::Update_needCupForOpen(int needCupForOpen) {
    if (isOpen)
        return;
    // With 50 cups needed and 35 won, 15 are missing. At zero or below the arena can be opened.
    const int missing = needCupForOpen - dataMainManager->GetInt(DataMainPeremen::META_CupOnlyPlus);
    isNeedOpen = missing <= 0 && !Record().isOpen;
    textNeedCup->SetText(fmt::format("Win {} more cups\nto unlock!", missing));
}

void ArenaOne::OpenArena() {
    if (!isNeedOpen || isOpen)
        return;
    Record().isOpen = true;
    arenaSaver->Save();
    // Reads the state anew from the record. The need of 0 has no effect, since the arena is open
    // by now.
    Init(indexArena, 0, *arenaCC);
    arenaCC->WasOpenArena_current();
}

void ArenaOne::ShowState() {
    const bool isComplete = Record().isComplete;
    gobLock->SetActive(!isOpen);
    gobNeedCup->SetActive(!isOpen);
    gobArenaCompleted->SetActive(isOpen && isComplete);
    for (SceneObject* progress : {gobViewCup, gobPlusWin, gobPlusLoss})
        progress->SetActive(isOpen && !isComplete);
}

float ArenaOne::CupShare() const {
    // The casts avoid integer division, which would give 0 for any count below the maximum: 30 of
    // 120 must give 0.25.
    return static_cast<float>(Record().countCurrentCup) / static_cast<float>(Table().countCup_max);
}

void ArenaOne::ShowCups(int cups) {
    text_cup->SetText(fmt::format("{} / {}", cups, Table().countCup_max));
}

void ArenaOne::AnimateCups() {
    // Brings a running slide to its end first, so that two slides do not compete for the same bar.
    tween::Complete(*mySlider_cup);
    tween::SliderValue(*mySlider_cup, CupShare(), cupSeconds)
        .OnUpdate([this] {
            // Turns the bar's share back into cups while it moves: 0.25 of 120 shows 30. The last
            // step writes the recorded count instead, free of rounding.
            ShowCups(RoundToInt(mySlider_cup->Value() * static_cast<float>(Table().countCup_max)));
        })
        .OnComplete([this] { ShowCups(Record().countCurrentCup); });
}

Task ArenaOne::ArenaWin(CancelToken token) {
    const ArenaSave& record = Record();
    const ArenaTable& table = Table();
    if (!record.isOpen)
        co_return;

    // `record` refers to the live save, which `TakeWin` changes, so the earlier state has to be
    // copied before that call.
    const bool wasComplete = record.isComplete;
    // Runs before the bonus is credited, so the counters know what to hold back before the store's
    // sums grow.
    const bool completes = TakeWin(*dataMainManager, *arenaSaver, nomerArena, [this, &table] {
        for (const Currency& currency : currencies)
            metaMM->resCC->withheld[currency.key] = BonusGems(table) * currency.perGem;
    });
    Fly_WIN(table);
    // A completed arena gains no cups, so there is no bar to move, only the flight to wait for.
    if (wasComplete) {
        co_await Delay(1, token);
        co_return;
    }

    AnimateCups();
    co_await Delay(cupSeconds, token);
    if (completes) {
        // Swaps the progress parts for the completed sign only after the bar has had its time to
        // fill.
        ShowState();
        co_await Delay(0.5f, token);
        Fly_Complete(table);
        co_await Delay(1.5f, token);
    }
}

Task ArenaOne::ArenaLoss(CancelToken token, bool isLossAuto) {
    ArenaSave& record = Record();
    // In a completed arena an unfinished match passes without a pause. A loss that was played out
    // still waits below, but costs no cups.
    if (!record.isOpen || (record.isComplete && isLossAuto))
        co_return;

    if (!record.isComplete) {
        // Cups stop at zero: a loss of 8 from 5 leaves 0, not -3.
        record.countCurrentCup = std::max(0, record.countCurrentCup - Table().countCup_loss);
        arenaSaver->Save();
        AnimateCups();
    }
    co_await Delay(cupSeconds, token);
}

/// The record and the bonus are saved in two files, and the game may end between the two. So the store first
/// takes a note that the arena is being completed; a start that finds it pays the bonus once the arena is
/// complete, or else finishes the win. The same save that pays the bonus goes back to the win's note, whose
/// count of wins no longer matches the record: the arena's share is done and only the slot chest is owed.
bool ArenaOne::TakeWin(IDataMainManager& store, ArenaSaver& arenas, int nomerArena,
                       const std::function<void()>& beforeBonus) {
    ArenaSave& record = arenas.Get_ArenaSave(nomerArena);
    const ArenaTable& table = arenas.Get_ArenaTable(nomerArena);
    // Must be read before the count goes up. A count of 4 is noted as even, and the 5 then saved
    // shows that this win has been booked.
    const bool winsWereEven = record.countWin % 2 == 0;
    ++record.countWin;
    if (record.isComplete) {
        arenas.Save();
        return false;
    }

    record.countCurrentCup += table.countCup_win;
    // Cups past the maximum stay in the count: 95 plus 10 with a maximum of 100 completes the
    // arena at 105.
    record.isComplete = record.countCurrentCup >= table.countCup_max;
    if (!record.isComplete) {
        arenas.Save();
        return false;
    }
    HandOver::BonusNote(nomerArena).Write(store);
    store.Save();
    arenas.Save();
    if (beforeBonus)
        beforeBonus();
    CreditBonus(store, table);
    HandOver::WinNote(nomerArena, winsWereEven).Write(store);
    store.Save();
    return true;
}

void ArenaOne::CreditBonus(IDataMainManager& store, const ArenaTable& table) {
    for (const Currency& currency : currencies)
        store.PlusDataMain(currency.key, BonusGems(table) * currency.perGem, false);
}

void ArenaOne::Fly_WIN(const ArenaTable& table) {
    FlyReward(table.Win_Gem, false);
}

void ArenaOne::Fly_Complete(const ArenaTable& table) {
    FlyReward(BonusGems(table), true);
}

void ArenaOne::FlyReward(int gems, bool isBonus) {
    for (const Currency& currency : currencies) {
        const auto fly = uiFlyManager->CreateFly(currency.icon);
        // Limits the icons, not the reward: 50 gems fly as 20 icons.
        fly->countFly = std::min(gems * currency.perGem, mostIcons);
        // Captures the counters, the store and the key instead of `this`, so the landing does not
        // reach back through the page.
        fly->callback = [resCC = metaMM->resCC, store = dataMainManager.Get(), key = currency.key, isBonus] {
            resCC->isLockUpdateInfoRes = false;
            // Has to happen before the store reports below, or the counter would be told while the
            // bonus is still held back.
            if (isBonus)
                resCC->withheld.erase(key);
            // Adding nothing tells the counter of the value that it has missed.
            store->PlusDataMain(key, 0, true);
        };
        fly->DoShow__pixel(Object().Position())
            .DoFlyRandom(0.5f, 0.02f, 0.06f)
            .DoDelay(0.2f)
            .DoFlyTarget_pixel(0.5f, currency.counter)
            .Play_andDestroy();
    }
}

} // namespace cog
