/*
 * Maps each kind of cell to the behaviour class that runs it and keeps one list of those
 * behaviours. Init adopts the ones found among the children and enters grass; later switches look
 * a class up in the list and add it only when it is missing. Init must come first, since adopting
 * needs the cell.
 */
#include "match/cells/hod_cell_cc.h"

#include "match/cells/hod_cell_build.h"
#include "match/cells/hod_cell_res.h"
#include "match/cells/hod_cell_unit.h"

namespace cog {

void HodCellCC::Init(CellOne& cellOne1) {
    cellOne = &cellOne1;
    list_HodCell.clear();
    for (HodCell* behaviour : Object().FindAllInChildren<HodCell>())
        Adopt(*behaviour);
    // Entered directly, as SwitchHod would first call Exit on a current behaviour that is still
    // null.
    current_HodCell = &Obtain<HodCell_empty>();
    current_HodCell->Enter(TypeCell::not_);
}

HodCell& HodCellCC::Adopt(HodCell& behaviour) {
    behaviour.Init(*cellOne);
    return *list_HodCell.emplace_back(&behaviour);
}

void HodCellCC::SwitchToFamilyOf(TypeCell typeCell) {
    using enum TypeCell;
    switch (typeCell) {
    case Empty_Grass: return SwitchHod<HodCell_empty>(typeCell);
    case Sea: return SwitchHod<HodCell_Sea>(typeCell);
    case Sea_Beacon:
    case Build_Turbine:
    case Build_FortuneWheel: return SwitchHod<HodCell_Build>(typeCell);
    case Sea_Fish:
    case Sea_Mine:
    case Res_Tree:
    case Res_Tree_2:
    case Res_Tree_3:
    case Res_Sawmill:
    case Res_Wheat:
    case Res_Wheat_2:
    case Res_Mill:
    case Res_Steel: return SwitchHod<HodCell_Res>(typeCell);
    case Unit_Sword:
    case Unit_Archer:
    case Unit_Shield:
    case Unit_Sword_Steel:
    case Unit_Archer_Steel:
    case Unit_Shield_Steel:
    case Unit_Sword_Mag:
    case Unit_Archer_Mag:
    case Unit_Shield_Mag:
    case Tower_1:
    case Tower_Steel:
    case Tower_Mag: return SwitchHod<HodCell_Unit>(typeCell);
    // These two reach the throw before anything is switched, so the current behaviour stays
    // entered.
    case Lock:
    case not_: break;
    }
    throw std::out_of_range(fmt::format("typeCell {} cannot be built", static_cast<int>(typeCell)));
}

void HodCellCC::OnDestroy() {
    std::ranges::for_each(list_HodCell, &HodCell::Dispose);
}

} // namespace cog
