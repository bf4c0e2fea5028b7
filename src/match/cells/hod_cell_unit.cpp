/*
 * Grows units in a camp or tower and applies the cards played on it. The level, capacity and unit
 * count live in the cell, while the growth towards the next unit is kept here. The player's passes
 * and the opponent's share Grow, but only the player's animate the overlay. A card first tries to
 * raise the level, then the tier, and otherwise blasts the cell.
 */
#include "match/cells/hod_cell_unit.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/renderer_tweens.h"
#include "match/board/cell_one.h"
#include "match/dial/krug_mm.h"
#include "match/settings/game_setting_mm.h"
#include "progress/savers/card_saver.h"
#include "progress/savers/cell_saver.h"

namespace cog {
namespace {

constexpr Color growingColor{0.84f, 0.84f, 0.84f, 1};

struct Tiers {
    TypeCell plain;
    TypeCell steel;
    TypeCell mag;
};

constexpr Tiers allTiers[] = {
    {TypeCell::Unit_Sword, TypeCell::Unit_Sword_Steel, TypeCell::Unit_Sword_Mag},
    {TypeCell::Unit_Archer, TypeCell::Unit_Archer_Steel, TypeCell::Unit_Archer_Mag},
    {TypeCell::Unit_Shield, TypeCell::Unit_Shield_Steel, TypeCell::Unit_Shield_Mag},
    {TypeCell::Tower_1, TypeCell::Tower_Steel, TypeCell::Tower_Mag},
};

// Tiers go up one step at a time: a steel card turns Unit_Sword into Unit_Sword_Steel, but a mag
// card on plain Unit_Sword gives nothing, as it needs the steel tier first.
std::optional<TypeCell> NextTier(TypeCell kind, CardUse use) {
    for (const Tiers& tiers : allTiers) {
        if (use == CardUse::SteelUpgrade && kind == tiers.plain)
            return tiers.steel;
        if (use == CardUse::MagUpgrade && kind == tiers.steel)
            return tiers.mag;
    }
    return std::nullopt;
}

} // namespace

void HodCell_Unit::Enter(TypeCell) {
    procentDone = 0;
    cellOne->ShowOverlay();
    SetUnitCurent(1, cellOne->cellTable->maxCountPlus, 0);
}

void HodCell_Unit::Exit() {
    cellOne->HideOverlay();
}

void HodCell_Unit::SetUnitCurent(int lvl, int countUnitMax, int countUnitCurent) {
    cellOne->lvl = lvl;
    cellOne->countUnitMax = countUnitMax;
    cellOne->countUnitCurent = countUnitCurent;
    ShowCount();
}

void HodCell_Unit::ShowCount() const {
    const int units = cellOne->countUnitCurent;
    const std::string text =
        cellOne->isMy ? fmt::format("{}/{}", units, cellOne->countUnitMax) : std::to_string(units);
    // The alert marks a full camp of the player's own; the opponent's shows its bare unit count
    // and no capacity.
    if (cellOne->isMy && IsFull())
        cellOne->ShowAlert(text);
    else
        cellOne->ShowInfo(text, growingColor);
}

bool HodCell_Unit::IsFull() const {
    return cellOne->countUnitCurent >= cellOne->countUnitMax;
}

bool HodCell_Unit::Grow() {
    procentDone += gameSettingMM->isTutorial ? 0.5f : 0.25f;
    // Quarter steps give 0.25, 0.5, 0.75 and 1, so the fourth pass completes the unit; in the
    // tutorial, 0.5 and 1 make it the second. The limit just below 1 leaves room for rounding.
    if (procentDone <= 0.98f)
        return false;
    procentDone = 0;
    ++cellOne->countUnitCurent;
    ShowCount();
    return true;
}

void HodCell_Unit::DoWorkMy() {
    SpriteRenderer& overlay = *cellOne->iconBlack_SpriteRenderer;
    if (IsFull()) {
        // A full camp shows no growth at all.
        overlay.fillAmount = 0;
        ShowCount();
        return;
    }
    // A fill still running from the last pass would go on writing over the values set below.
    tween::Kill(overlay);
    // A new unit starts fully covered, and the first ordinary pass then uncovers it to 0.75.
    if (procentDone == 0)
        overlay.fillAmount = 1;

    if (Grow()) {
        overlay.fillAmount = 0;
        cellOne->ShowWork();
        cellOne->ShowRising(cellOne->cellTable->isTower ? TypeUIFly::TowerText : TypeUIFly::UnitText, "+1");
    } else {
        tween::FillAmount(overlay, 1 - procentDone, 0.4f);
        krugMM->EffectStrela(0.2f);
    }
}

void HodCell_Unit::DoWorkEnemy() {
    if (IsFull())
        ShowCount();
    else
        Grow();
}

bool HodCell_Unit::isCanUseCard(TypeCard typeCard) const {
    return RaisesLevel(typeCard) || UseOf(typeCard) == CardUse::Blast || UpgradeBy(typeCard);
}

bool HodCell_Unit::RaisesLevel(TypeCard typeCard) const {
    const CardTable& card = cardSaver->Get_CardTable(typeCard);
    // The level is held below the table's maximum, so at that level the camp's own card no longer
    // counts as a raise.
    const TypeCell kind = cellOne->typeCell;
    return (kind == card.typeCell || kind == card.typeCell2 || kind == card.typeCell3) &&
           cellOne->lvl < cellOne->cellTable->maxLvl;
}

std::optional<TypeCell> HodCell_Unit::UpgradeBy(TypeCard typeCard) const {
    const std::optional<TypeCell> next = NextTier(cellOne->typeCell, UseOf(typeCard));
    return next && cellSaver->Get_CellSave(*next).isOpenCell ? next : std::nullopt;
}

void HodCell_Unit::Play(TypeCard typeCard) {
    // Read before any switch, since Enter puts a unit cell back to level 1 with no units.
    const int level = cellOne->lvl;
    const int capacity = cellOne->countUnitMax;
    const int units = cellOne->countUnitCurent;

    if (RaisesLevel(typeCard)) {
        SetUnitCurent(level + 1, capacity + 1, units);
        if (cellOne->isMy)
            cellOne->ShowRising(TypeUIFly::LevelsUp);
    } else if (const std::optional<TypeCell> upgraded = UpgradeBy(typeCard)) {
        cellOne->SetCell(*upgraded);
        // Restores what the camp had, so an upgrade keeps its level, units and capacity instead of
        // starting over.
        cellOne->SetUnitCurent(level, capacity, units);
    } else {
        // Taken for a blast without a check, so isCanUseCard must have accepted the card
        // beforehand.
        cellOne->Do_Dinamite();
    }
}

} // namespace cog
