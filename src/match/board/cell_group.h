#pragma once

#include "engine/core/math.h"

#include <array>
#include <deque>
#include <map>
#include <vector>

namespace cog {

class CellOne;
class SceneObject;

/// A block of 2 x 2 cells, on which a dial can stand.
struct CellGroupPoint {
    explicit CellGroupPoint(const std::array<CellOne*, 4>& cells);

    bool Contains(const CellOne& cell) const;

    /// Clockwise from the upper right one, as a dial's arrow passes them.
    std::array<CellOne*, 4> cellOneS;
    /// The block's centre in the world, with the board at home.
    Vector2 posMir;
    /// The opponent's latest score of it.
    float floatBuf = 0;
};

/// One side's board: the cells below a zone, as a grid whose index (0, 0) is at the lower left.
class CellGroup {
public:
    /// Initialises the cells, and tells each its place and its neighbours.
    CellGroup(SceneObject& zone, bool isMy);
    CellGroup(const CellGroup&) = delete;
    CellGroup& operator=(const CellGroup&) = delete;

    /// Throws for an index that is off the board.
    CellOne& At(Vector2Int posIndex) const { return *dictionary_kod_CellOne.at(Kod(posIndex)); }
    /// The block whose centre is nearest; of several, the last in the list.
    CellGroupPoint& NearestBlock(Vector2 posMir) const;

    SceneObject* TFM_zona;
    bool isMy;
    /// In hierarchy order.
    std::vector<CellOne*> cellOneS;
    /// Every block. The opponent sorts its own list by score.
    std::vector<CellGroupPoint*> lsitCellGroupPoint;

private:
    static int Kod(Vector2Int posIndex) { return posIndex.x * 1000 + posIndex.y; }

    void IndexCells();
    void Befriend(CellOne& cell);
    /// The cells that exist at these offsets from one.
    std::vector<CellOne*> Around(const CellOne& cell, std::initializer_list<Vector2Int> offsets) const;

    std::map<int, CellOne*> dictionary_kod_CellOne;
    std::deque<CellGroupPoint> blocks;
};

} // namespace cog
