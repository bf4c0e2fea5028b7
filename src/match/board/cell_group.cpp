/*
 * Builds one side's grid from the cells below a zone, and answers which cells and blocks lie near
 * a spot. The constructor works in a fixed order: Init on each cell, which sets posRect and
 * empties the neighbour lists, then the indexing, then neighbours and blocks, which are looked up
 * by the codes that the indexing stored.
 */
#include "match/board/cell_group.h"

#include "match/board/cell_one.h"

#include <algorithm>
#include <set>

namespace cog {
namespace {

// The value's rank among the distinct coordinates: with columns -2, 0 and 3, the value 0 gives 1,
// so gaps and offsets vanish.
int PlaceIn(const std::set<int>& values, int value) {
    return static_cast<int>(std::distance(values.begin(), values.find(value)));
}

} // namespace

CellGroupPoint::CellGroupPoint(const std::array<CellOne*, 4>& cells) : cellOneS(cells), posMir(0) {
    for (const CellOne* cell : cells)
        posMir += Vector2(cell->Get_pos3()) / 4.0f;
}

bool CellGroupPoint::Contains(const CellOne& cell) const {
    return std::ranges::find(cellOneS, &cell) != cellOneS.end();
}

CellGroup::CellGroup(SceneObject& zone, bool isMy)
    : TFM_zona(&zone), isMy(isMy), cellOneS(zone.FindAllInChildren<CellOne>()) {
    for (int index = 0; CellOne * cell : cellOneS)
        cell->Init(isMy, *this, index++);
    IndexCells();
    for (CellOne* cell : cellOneS) {
        Befriend(*cell);
        // The cell is the lower left corner here, so each block is found once. A deque leaves
        // earlier blocks in place as it grows, which keeps the listed pointers valid.
        if (const auto rest = Around(*cell, {{1, 1}, {1, 0}, {0, 1}}); rest.size() == 3)
            lsitCellGroupPoint.push_back(&blocks.emplace_back(std::array{rest[0], rest[1], cell, rest[2]}));
    }
}

void CellGroup::IndexCells() {
    std::set<int> columns;
    std::set<int> rows;
    for (const CellOne* cell : cellOneS) {
        columns.insert(cell->posRect.x);
        rows.insert(cell->posRect.y);
    }
    for (CellOne* cell : cellOneS) {
        cell->posIndex = {PlaceIn(columns, cell->posRect.x), PlaceIn(rows, cell->posRect.y)};
        cell->kodIndex = Kod(cell->posIndex);
        dictionary_kod_CellOne[cell->kodIndex] = cell;
    }
}

void CellGroup::Befriend(CellOne& cell) {
    cell.listFriend = Around(cell, {{1, 0}, {-1, 0}, {0, 1}, {0, -1}});
    cell.listFriend_diagonal = Around(cell, {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}});
    for (const Vector2Int& corner : {Vector2Int{1, 1}, {-1, -1}, {1, -1}, {-1, 1}})
        if (auto rest = Around(cell, {{corner.x, 0}, corner, {0, corner.y}}); rest.size() == 3)
            cell.listFriend_group4.push_back(std::move(rest));
}

// Offsets that leave the board are skipped, because their codes belong to no cell: one step down
// from (1, 0) gives 999, which is free below 1000 rows.
std::vector<CellOne*> CellGroup::Around(const CellOne& cell,
                                        std::initializer_list<Vector2Int> offsets) const {
    std::vector<CellOne*> cells;
    for (const Vector2Int& offset : offsets) {
        const auto entry = dictionary_kod_CellOne.find(Kod(cell.posIndex + offset));
        if (entry != dictionary_kod_CellOne.end())
            cells.push_back(entry->second);
    }
    return cells;
}

// Needs at least one block. The search keeps the first of equals, so walking backwards favours the
// last.
CellGroupPoint& CellGroup::NearestBlock(Vector2 posMir) const {
    return **std::ranges::min_element(
        lsitCellGroupPoint.rbegin(), lsitCellGroupPoint.rend(), {},
        [&](const CellGroupPoint* block) { return SquaredLength(block->posMir - posMir); });
}

} // namespace cog
