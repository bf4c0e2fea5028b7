/*
 * Keeps a building running on two separate counters. Work takes one from a stock that wears the
 * building out, while the frame update fills a timer in build phases and sets off the effect of a
 * beacon or fortune wheel. Enter sets both up, and Exit has to run while kind still names the
 * building.
 */
#include "match/cells/hod_cell_build.h"

#include "engine/graphics/sprite_renderer.h"
#include "foundation/helpers/rand.h"
#include "match/board/cell_one.h"
#include "match/dial/krug_mm.h"
#include "match/settings/game_setting_mm.h"
#include "progress/savers/cell_saver.h"

namespace cog {
namespace {

constexpr float cyclesPerSecond = 0.2f;

} // namespace

void HodCell_Build::Enter(TypeCell typeCell) {
    kind = typeCell;
    isHaveRes = cellOne->cellTable->maxCountPlus > 0;
    if (isHaveRes) {
        countRes = FullStock();
        ShowStock(countRes);
    }
    param_FillAmount = 0;
    if (HasTimer() && cellOne->isMy)
        cellOne->ShowOverlay();
    RefreshSurroundings();
}

void HodCell_Build::Exit() {
    cellOne->HideOverlay();
    RefreshSurroundings();
    // Cleared last, because RefreshSurroundings still chooses by kind what to update.
    kind = TypeCell::not_;
}

void HodCell_Build::RefreshSurroundings() const {
    if (kind == TypeCell::Build_Turbine)
        krugMM->Set_SpeedKrug();
    if (!HasTimer() || !cellOne->isMy)
        return;
    cellOne->SetZaslon();
    if (kind == TypeCell::Sea_Beacon)
        ForEachNeighbour(&CellOne::SetZaslon);
}

void HodCell_Build::Work() {
    if (!isHaveRes)
        return;
    ShowStock(--countRes);
    if (countRes <= 0)
        cellOne->SetUnLock(TypeCell::Empty_Grass);
}

void HodCell_Build::Do(IOnUpdate::Tag, float deltaTime) {
    if (!HasTimer() || !gameSettingMM->isHod_Build)
        return;
    param_FillAmount += deltaTime * cyclesPerSecond;
    // A timer at 0.25 leaves the overlay 0.75 full; the max keeps an overshoot from going below 0.
    cellOne->iconBlack_SpriteRenderer->fillAmount = std::max(0.0f, 1 - param_FillAmount);
    if (param_FillAmount < 1)
        return;

    // What runs over 1 is dropped, so a long frame sets the effect off only once.
    param_FillAmount = 0;
    cellOne->ShowWork();
    if (kind == TypeCell::Sea_Beacon)
        ForEachNeighbour(&CellOne::DoWork);
    else
        cellOne->Yield(Rand::Arr(allResources), 1);
}

void HodCell_Build::ForEachNeighbour(void (CellOne::*action)()) const {
    std::ranges::for_each(cellOne->listFriend, action);
    std::ranges::for_each(cellOne->listFriend_diagonal, action);
}

} // namespace cog
