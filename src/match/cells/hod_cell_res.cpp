/*
 * Turns a field's stock into resources, one unit of stock for each resource yielded, and frees the
 * cell when none is left. Endless fields skip the counting.
 */
#include "match/cells/hod_cell_res.h"

#include "match/board/cell_one.h"
#include "progress/savers/cell_saver.h"

namespace cog {

void HodCell_Res::Enter(TypeCell) {
    // Only a negative maximum means endless; zero does not.
    isResInfinity = cellOne->cellTable->maxCountPlus < 0;
    if (isResInfinity)
        return;
    countRes = FullStock();
    ShowStock(countRes);
}

bool HodCell_Res::isCanUseCard(TypeCard typeCard) const {
    switch (UseOf(typeCard)) {
    case CardUse::Blast: return true;
    case CardUse::OnTree: return cellOne->typeCell == TypeCell::Res_Tree;
    case CardUse::OnWheat: return cellOne->typeCell == TypeCell::Res_Wheat;
    default: return false;
    }
}

void HodCell_Res::Work() {
    for (const TypeRes resource : cellOne->cellTable->plus_typeResS) {
        if (resource == TypeRes::not_)
            return;
        if (cellOne->isMy)
            cellOne->ShowWork();
        cellOne->Yield(resource, 1);
        // With a stock of 1 and two resources, the first yield empties it and the second is not
        // given.
        if (!isResInfinity && --countRes <= 0)
            break;
    }
    if (isResInfinity)
        return;
    ShowStock(countRes);
    if (countRes <= 0)
        cellOne->SetUnLock(cellOne->typeCell == TypeCell::Sea_Mine ? TypeCell::Sea : TypeCell::Empty_Grass);
}

} // namespace cog
