/*
 * Decides which cards a cell with nothing on it accepts, and opens a locked one.
 */
#include "match/cells/hod_cell_vacant.h"

#include "match/board/cell_one.h"

namespace cog {

bool HodCell_empty::isCanUseCard(TypeCard typeCard) const {
    return UseOf(typeCard) == CardUse::OnGrass || UseOf(typeCard) == CardUse::Blast;
}

bool HodCell_Sea::isCanUseCard(TypeCard typeCard) const {
    return UseOf(typeCard) == CardUse::OnSea || UseOf(typeCard) == CardUse::Blast;
}

void HodCell_Lock::Enter(TypeCell) {
    cellOne->GOB_cont->SetActive(false);
}

void HodCell_Lock::Play(TypeCard typeCard) {
    // Every card but Sea opens grass, so isCanUseCard has to filter them first.
    cellOne->SetUnLock(typeCard == TypeCard::Sea ? TypeCell::Sea : TypeCell::Empty_Grass);
}

} // namespace cog
