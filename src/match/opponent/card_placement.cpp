// Where the opponent plays a card.

#include "foundation/helpers/list_extensions.h"
#include "match/board/cell_group.h"
#include "match/board/cell_one.h"
#include "match/dial/krug_enemy.h"
#include "match/opponent/enemy_mm.h"
#include "match/opponent/ranking.h"
#include "progress/savers/card_saver.h"
#include "progress/savers/cell_saver.h"

#include <stdexcept>

namespace cog {

namespace {

using Trait = bool (*)(const CellOne*);

bool IsUnlocked(const CellOne* cell) {
    return !cell->isLock;
}

bool IsBuiltOn(const CellOne* cell) {
    return !cell->isEmpty;
}

bool IsField(const CellOne* cell) {
    return cell->cellTable->isCellRes;
}

bool IsCamp(const CellOne* cell) {
    return cell->cellTable->isCellUnit;
}

/// Whether the dial could work the cell without standing on a locked one.
bool IsInOpenBlock(const CellOne* cell) {
    // One group of neighbours without a locked cell is enough, as the dial needs only one block to
    // stand on.
    return std::ranges::any_of(cell->listFriend_group4,
                               [](const auto& others) { return std::ranges::all_of(others, IsUnlocked); });
}

/// A point for each neighbour with the trait; those at the sides are worth `sideWeight`.
int Neighbours(const CellOne* cell, Trait trait, int sideWeight = 1) {
    // With a side weight of 2, two matching cells at the sides and one at a corner give 2 * 2 + 1
    // = 5.
    return static_cast<int>(sideWeight * std::ranges::count_if(cell->listFriend, trait) +
                            std::ranges::count_if(cell->listFriend_diagonal, trait));
}

/// The highest score for the cell that is most out of the way.
int Seclusion(const CellOne* cell) {
    // Negated because Pick takes the highest score: a cell with one open neighbour gets -1 and
    // beats one with three, at -3.
    return -Neighbours(cell, IsUnlocked);
}

/// The best candidate or, now and then, so as not to be predictable, the second best.
CellOne* Pick(std::vector<CellOne*>& candidates, auto score, float secondPercent = 20) {
    // Scores are kept in each cell's intBuf, which the next choice overwrites, and the list itself
    // is reordered. A lone candidate is taken without a draw.
    if (candidates.empty())
        return nullptr;
    for (CellOne* cell : candidates)
        cell->intBuf = score(cell);
    RankBy(candidates, &CellOne::intBuf);
    return candidates[candidates.size() >= 2 && Rand::Bool(secondPercent) ? 1 : 0];
}

} // namespace

CellOne* EnemyMM::FindCellOne(const CardTable& card) {
    // The rules below narrow and sort this shared buffer in place, so it is filled anew for each
    // card and lsitCellOne_all keeps its order.
    lsitCellOne_buf = lsitCellOne_all;
    std::erase_if(lsitCellOne_buf, [&](const CellOne* cell) { return !cell->isCanUseCard(card.typeCard); });
    if (lsitCellOne_buf.empty())
        return nullptr;
    // RankBy keeps equals in their order, so shuffling first is what makes the choice between
    // equal scores random.
    ListExtensions::Randomizer(lsitCellOne_buf);

    switch (card.typeCard) {
    case TypeCard::Do_Expand:
    case TypeCard::Sea: return FindCellOne_DoExpand();
    case TypeCard::Do_Dynamite: return FindCellOne_DoDynamite();
    case TypeCard::Sea_Beacon:
    case TypeCard::Sea_Fish:
    case TypeCard::Sea_Mine:
    case TypeCard::Build_Turbine:
    case TypeCard::Res_Tree:
    case TypeCard::Res_Tree_2:
    case TypeCard::Res_Tree_3:
    case TypeCard::Res_Sawmill:
    case TypeCard::Res_Wheat:
    case TypeCard::Res_Wheat_2:
    case TypeCard::Res_Mill:
    case TypeCard::Res_Steel: return FindCellOne_Res();
    case TypeCard::Build_FortuneWheel: return FindCellOne_FortuneWheel();
    case TypeCard::Unit_Sword:
    case TypeCard::Unit_Archer:
    case TypeCard::Unit_Shield:
    case TypeCard::Tower_1: return FindCellOne_Unit();
    case TypeCard::UnitUpgrade_Steel:
    case TypeCard::UnitUpgrade_Mag: return FindCellOne_UpgradeUnit();
    case TypeCard::not_: break;
    }
    // Reached only when some cell accepts the card, since an empty list has already returned null.
    throw std::out_of_range("The opponent has no rule for placing this card");
}

CellOne* EnemyMM::FindCellOne_DoExpand() {
    // Favours cells that border on open and built-up ground. Two unlocked cells at the sides, one
    // of them built on, give 2 * 2 + 1 = 5.
    return Pick(lsitCellOne_buf, [](const CellOne* cell) {
        return Neighbours(cell, IsUnlocked, 2) + Neighbours(cell, IsBuiltOn);
    });
}

CellOne* EnemyMM::FindCellOne_DoDynamite() {
    // Leaves only cells without a building that no open block takes in, so the card is not spent
    // where the dial can already work.
    std::erase_if(lsitCellOne_buf,
                  [](const CellOne* cell) { return IsBuiltOn(cell) || IsInOpenBlock(cell); });
    return Pick(lsitCellOne_buf, Seclusion);
}

CellOne* EnemyMM::FindCellOne_Res() {
    std::erase_if(lsitCellOne_buf, std::not_fn(IsInOpenBlock));
    const CellGroupPoint* underDial = krugEnemy->current_CellGroupPoint;
    return Pick(lsitCellOne_buf, [&](const CellOne* cell) {
        const Vector2Int offCentre = glm::abs(cell->posIndex - 2);
        // The centre, at index (2, 2), starts with 4 and a corner at (0, 0) with 0. A reserved
        // cell at (1, 2) with one field at its side gets 3 + 2 + 10 = 15. The dial may not stand
        // on a block yet, hence the test for null.
        return 4 - offCentre.x - offCentre.y + Neighbours(cell, IsField, 2) + (IsReserved(*cell) ? 10 : 0) +
               (underDial && underDial->Contains(*cell) ? 2 : 0);
    });
}

CellOne* EnemyMM::FindCellOne_FortuneWheel() {
    // The scoring of blocks counts a fortune wheel as -1, so it goes where few open cells lie
    // around it.
    return Pick(lsitCellOne_buf, Seclusion);
}

CellOne* EnemyMM::FindCellOne_Unit() {
    // Reserved cells are ruled out altogether here, whereas FindCellOne_Res merely prefers them.
    std::erase_if(lsitCellOne_buf,
                  [&](const CellOne* cell) { return !IsInOpenBlock(cell) || IsReserved(*cell); });
    return Pick(lsitCellOne_buf, [](const CellOne* cell) {
        // Camps gather together and keep away from fields. An empty cell between one camp and one
        // field at its sides scores 0. A cell that is already a camp loses 5, so it needs strong
        // neighbours to be built over.
        return Neighbours(cell, IsCamp, 2) - Neighbours(cell, IsField, 2) - (IsCamp(cell) ? 5 : 0);
    });
}

CellOne* EnemyMM::FindCellOne_UpgradeUnit() {
    // The camp with the most units gains most from an upgrade, so the second best is taken in only
    // 10 percent of cases.
    return Pick(lsitCellOne_buf, std::mem_fn(&CellOne::countUnitCurent), 10);
}

bool EnemyMM::IsReserved(const CellOne& cell) const {
    // Cells are compared by address, so the argument must be the board's own cell and not a copy.
    return std::ranges::count(lsitCellOne_OnlyforRes, &cell) > 0;
}

} // namespace cog
