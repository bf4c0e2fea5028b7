/*
 * Fills the result windows and reveals their rows one after another. Opening a window runs
 * `Process1`, which hides the rows, has the subclass fill them for the current arena, and then
 * walks them in the order of `Rows`. The win and the loss window supply only their rows and
 * amounts.
 */
#include "match/results/result_windows.h"

#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/store/data_main_manager.h"
#include "progress/savers/arena_saver.h"
#include "progress/savers/chest_saver.h"
#include "progress/savers/chest_slot_saver.h"

#include <fmt/format.h>

namespace cog {
namespace {

void ShowAmount(const UI_winRewardOne& row, int amount) {
    row.myText->SetText(fmt::to_string(amount));
}

} // namespace

void UI_winRewardOne::Reveal() {
    myCont->SetActive(true);
    tween::Scale(Object(), 1, 0.5f).From(0);
}

Task ResultWind::Process1() {
    const std::vector<UI_winRewardOne*> rows = Rows();
    // The rows are hidden before the first pause, so none is seen ahead of its turn.
    for (const UI_winRewardOne* row : rows)
        row->myCont->SetActive(false);
    FillRows(dataMainManager->GetInt(DataMainPeremen::COMBAT_numberArena));
    for (UI_winRewardOne* row : rows) {
        // The pause comes before each row, so the five rows of a win take about 1.5 seconds to
        // appear.
        co_await Delay(0.3f);
        row->Reveal();
    }
}

std::vector<UI_winRewardOne*> UI_WindWin2::Rows() const {
    return {winRewardOne_gem, winRewardOne_hamer, winRewardOne_exes, winRewardOne_cup, winRewardOne_chest};
}

void UI_WindWin2::FillRows(int numberArena) {
    constexpr int hammersPerGem = 4;
    const ArenaTable& arena = arenaSaver->Get_ArenaTable(numberArena);
    ShowAmount(*winRewardOne_gem, arena.Win_Gem);
    // Derived from the gems and not stored on its own: 3 gems show 12 hammers.
    ShowAmount(*winRewardOne_hamer, hammersPerGem * arena.Win_Gem);
    // An arena that is already complete shows half as much, 10 in place of 20.
    ShowAmount(*winRewardOne_exes, arenaSaver->Get_ArenaSave(numberArena).isComplete ? 10 : 20);
    ShowAmount(*winRewardOne_cup, arena.countCup_win);

    winRewardOne_chest->myImage->sprite = chestSaver->Get_ChestTable(arena.Win_lvlChest).sprite;
    // The text and the note stay hidden while a slot is empty, so the row then shows the chest's
    // picture without a warning.
    const bool areSlotsFull = !chestSlotSaver->IS_haveEmptyPlace();
    winRewardOne_chest->myContText->SetActive(areSlotsFull);
    winRewardOne_chest->myText->Object().SetActive(areSlotsFull);
}

void UI_WindLoss2::FillRows(int numberArena) {
    const ArenaTable& arena = arenaSaver->Get_ArenaTable(numberArena);
    ShowAmount(*winRewardOne_exes, arenaSaver->Get_ArenaSave(numberArena).isComplete ? 5 : 10);
    // The sign belongs to the text, so a table value of 7 reads -7.
    winRewardOne_cup->myText->SetText(fmt::format("-{}", arena.countCup_loss));
}

} // namespace cog
