// What the blocks of its board are worth to the opponent.

#include "match/board/cell_mm.h"
#include "match/board/cell_one.h"
#include "match/dial/krug_enemy.h"
#include "match/opponent/enemy_mm.h"
#include "match/opponent/ranking.h"
#include "match/timer/time_mm.h"
#include "progress/savers/cell_saver.h"

namespace cog {

namespace {

/// The amount of a resource at which more of it is worth nothing, and that below which wood or food is short.
constexpr float plenty = 60;
constexpr float shortage = 12;
/// By how much another block must be better for the dial to move.
constexpr float stayingBonus = 0.7f;

bool IsBarren(const CellOne& cell) {
    return cell.isLock || cell.isEmpty;
}

float Preciousness(TypeRes resource) {
    switch (resource) {
    case TypeRes::Res_Coin: return 1.5f;
    case TypeRes::Res_Steel: return 1.8f;
    case TypeRes::Res_Gem: return 2;
    default: return 1;
    }
}

/// Sorts the board's blocks by the worth of their cells, and gives the best.
CellGroupPoint& Rank(CellGroup& board, auto worthOf, const CellGroupPoint* underDial = nullptr) {
    for (CellGroupPoint* block : board.lsitCellGroupPoint) {
        block->floatBuf = 0;
        for (const CellOne* cell : block->cellOneS)
            block->floatBuf += IsBarren(*cell) ? -1 : worthOf(*cell);
        if (block == underDial)
            block->floatBuf += stayingBonus;
    }
    RankBy(board.lsitCellGroupPoint, &CellGroupPoint::floatBuf);
    return *board.lsitCellGroupPoint.front();
}

} // namespace

CellGroupPoint& EnemyMM::BestBlock() {
    return Rank(
        *cellMM->cellGroup_enemy,
        [this](const CellOne& cell) { return WorthToDial(cell, timeMM->MAIN_KOF01); },
        krugEnemy->current_CellGroupPoint);
}

void EnemyMM::ReserveBestBlock() {
    const CellGroupPoint& best = Rank(*cellMM->cellGroup_enemy, [this](const CellOne& cell) {
        return cell.cellTable->isCellRes ? WorthOfField(cell) : 0;
    });
    lsitCellOne_OnlyforRes.assign(best.cellOneS.begin(), best.cellOneS.end());
}

float EnemyMM::WorthOfField(const CellOne& field) const {
    const std::vector<TypeRes>& yields = field.cellTable->plus_typeResS;
    return yields.empty() ? 1 : (1 - CountRes(yields.front()) / plenty) * Preciousness(yields.front());
}

/// Fields count most early in the build phase, and camps that have room towards its end.
float EnemyMM::WorthToDial(const CellOne& cell, float elapsed) const {
    const CellTable& table = *cell.cellTable;
    if (table.isCellRes) {
        const std::vector<TypeRes>& yields = table.plus_typeResS;
        const bool isStaple =
            !yields.empty() && (yields[0] == TypeRes::Res_Wood || yields[0] == TypeRes::Res_Food);
        const float urgency = isStaple && CountRes(yields[0]) < shortage ? 2 : 1;
        return (1 - elapsed) * WorthOfField(cell) * urgency * (yields.size() >= 2 ? 1.5f : 1);
    }
    if (table.isCellUnit)
        return cell.countUnitCurent < cell.countUnitMax ? elapsed : -0.2f;
    if (cell.typeCell == TypeCell::Sea_Beacon || cell.typeCell == TypeCell::Build_FortuneWheel)
        return -1;
    return cell.typeCell == TypeCell::Build_Turbine ? 1 : 0;
}

} // namespace cog
