/*
 * The part that all cell behaviours share: sorting cards into families, playing an accepted card
 * and lighting the cell during a drag. UseCard asks the behaviour's own isCanUseCard before it
 * calls Play, and the drag lights a cell by the same answer, so what is lit and what is accepted
 * follow one rule.
 */
#include "match/cells/hod_cell.h"

#include "match/board/cell_one.h"
#include "progress/savers/card_saver.h"
#include "progress/savers/cell_saver.h"

namespace cog {

// There is no default case, so `not_` and numbers outside the enum both end at the throw.
CardUse UseOf(TypeCard typeCard) {
    using enum TypeCard;
    switch (typeCard) {
    case Do_Expand:
    case Sea: return CardUse::OnLock;
    case Do_Dynamite: return CardUse::Blast;
    case Sea_Beacon:
    case Sea_Fish:
    case Sea_Mine: return CardUse::OnSea;
    case Res_Tree_2:
    case Res_Tree_3: return CardUse::OnTree;
    case Res_Wheat_2: return CardUse::OnWheat;
    case UnitUpgrade_Steel: return CardUse::SteelUpgrade;
    case UnitUpgrade_Mag: return CardUse::MagUpgrade;
    case Build_Turbine:
    case Build_FortuneWheel:
    case Res_Tree:
    case Res_Sawmill:
    case Res_Wheat:
    case Res_Mill:
    case Res_Steel:
    case Unit_Sword:
    case Unit_Archer:
    case Unit_Shield:
    case Tower_1: return CardUse::OnGrass;
    case not_: break;
    }
    throw std::out_of_range(fmt::format("typeCard {} is no card", static_cast<int>(typeCard)));
}

void HodCell::UseCard(TypeCard typeCard) {
    if (isCanUseCard(typeCard))
        Play(typeCard);
}

// SetCell does nothing to a locked cell, so a behaviour that accepts cards on a lock needs a Play
// of its own.
void HodCell::Play(TypeCard typeCard) {
    if (UseOf(typeCard) == CardUse::Blast)
        cellOne->Do_Dinamite();
    else
        cellOne->SetCell(cardSaver->Get_CardTable(typeCard).typeCell);
}

void HodCell::UserDragCard_start(TypeCard typeCard) {
    // The answer is kept for the whole drag and steers the selection calls until the drag
    // finishes.
    isLight = isCanUseCard(typeCard);
    if (isLight)
        cellOne->Light_on();
}

void HodCell::UserDragCard_finish() {
    isLight = false;
    cellOne->Light_off();
}

void HodCell::LightSellect_on() {
    if (isLight)
        cellOne->LightSellect_on();
}

void HodCell::LightSellect_off() {
    // Returns to the dimmer light of a cell that takes the card, not to darkness.
    if (isLight)
        cellOne->Light_on();
}

// With a base of 20 and card level 3 there are two upgrades: 20 * 0.1 * 2 + 20 = 24. Level 1 gives
// the plain base. The cell must already have its new kind and table.
int HodCell::FullStock() const {
    const auto base = static_cast<float>(cellOne->cellTable->maxCountPlus);
    const auto upgrades = static_cast<float>(cellSaver->Get_CellSave(cellOne->typeCell).lvlCell - 1);
    return RoundToInt(base * 0.1f * upgrades + base);
}

void HodCell::ShowStock(int count) const {
    if (cellOne->isMy)
        cellOne->ShowInfo(std::to_string(count));
}

} // namespace cog
