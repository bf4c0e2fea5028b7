/*
 * Sets up both boards, and passes card drags and the slides around a battle on to them. Init
 * builds the two grids first and remembers the zones' heights, to which FinishBattle returns them;
 * after that, each kind goes onto a player's cell and its mirror together. During a drag the
 * lighting is left to each cell's behaviour, while the one selected cell is remembered here so
 * that it can be put back when the selection moves.
 */
#include "match/board/cell_mm.h"

#include "engine/tween/tween.h"
#include "foundation/helpers/rand.h"
#include "match/cells/hod_cell.h"
#include "match/settings/game_setting_mm.h"

namespace cog {
namespace {

constexpr int lastRow = 4;
constexpr int drawsPerKind = 1000;
/// Where the boards wait out a battle.
constexpr float awayY_my = -50;
constexpr float awayY_enemy = 60;

// The neighbour list is fixed when the grid is built and includes locked cells, so four entries
// mean a place away from the rim, whatever has been locked since.
bool IsOpenInterior(const CellOne& cell) {
    return !cell.isLock && cell.listFriend.size() == 4;
}

/// The centre is never locked, so that there is nearly always a whole block for the opponent to build on.
bool IsOpenAroundCentre(const CellOne& cell) {
    return IsOpenInterior(cell) && cell.posIndex != Vector2Int(2, 2);
}

bool IsOpenEdge(const CellOne& cell) {
    return !cell.isLock && cell.listFriend.size() < 4;
}

bool IsFreeInterior(const CellOne& cell) {
    return IsOpenInterior(cell) && cell.isEmpty;
}

} // namespace

void CellMM::Init() {
    cellGroup_my = std::make_unique<CellGroup>(*TFM_zonaMy, true);
    cellGroup_enemy = std::make_unique<CellGroup>(*TFM_zonaEnemy, false);
    posY_zonaMy = TFM_zonaMy->Position().y;
    posY_zonaEnemy = TFM_zonaEnemy->Position().y;

    if (gameSettingMM->isTutorial) {
        for (CellOne* cell : cellGroup_my->cellOneS)
            Place(*cell, cell->typeCell_tutorial);
        return;
    }
    // Locks go first, so that the resources land on interior cells that are still open. On a board
    // of five by five, 11 of the 16 edge cells get locked and 5 stay open.
    Scatter(TypeCell::Lock, 2, IsOpenAroundCentre);
    Scatter(TypeCell::Lock, 11, IsOpenEdge);
    Scatter(TypeCell::Res_Tree, 2, IsFreeInterior);
    Scatter(TypeCell::Res_Wheat, 2, IsFreeInterior);
}

void CellMM::Place(CellOne& cell, TypeCell kind) {
    // The column stays and the row flips: (1, 0) is mirrored at (1, 4), and row 2 onto itself. At
    // throws if the other board has no such cell.
    CellOne& mirror = cellGroup_enemy->At({cell.posIndex.x, lastRow - cell.posIndex.y});
    for (CellOne* each : {&cell, &mirror}) {
        // These two kinds have to go through SetLock, since SetCell throws for them.
        if (kind == TypeCell::Lock || kind == TypeCell::not_)
            each->SetLock();
        else
            each->SetCell(kind);
    }
}

// Draws cells at random until enough of them fit. The limit on draws ends the loop even when too
// few cells fit, in which case fewer than `count` are placed. A locked cell fails the tests for
// open cells, so a later draw of it is not counted again.
void CellMM::Scatter(TypeCell kind, int count, bool (*fits)(const CellOne&)) {
    for (int draws = 0; draws < drawsPerKind && count > 0; ++draws) {
        if (CellOne& cell = *Rand::Arr(cellGroup_my->cellOneS); fits(cell)) {
            Place(cell, kind);
            --count;
        }
    }
}

void CellMM::StartBattle(float durAnim) {
    tween::MoveY(*TFM_zonaMy, awayY_my, durAnim);
    tween::MoveY(*TFM_zonaEnemy, awayY_enemy, durAnim);
}

void CellMM::FinishBattle(float durAnim) {
    tween::MoveY(*TFM_zonaMy, posY_zonaMy, durAnim);
    tween::MoveY(*TFM_zonaEnemy, posY_zonaEnemy, durAnim);
}

void CellMM::UserDragCard_start(TypeCard typeCard) {
    for (const CellOne* cell : cellGroup_my->cellOneS)
        cell->Get_HodCell().UserDragCard_start(typeCard);
}

void CellMM::UserDragCard_finish() {
    // A selection kept from this drag would stop the next one from selecting the same cell.
    SellectCell_off();
    for (const CellOne* cell : cellGroup_my->cellOneS)
        cell->Get_HodCell().UserDragCard_finish();
}

void CellMM::SellectCell_on(Vector3 point) {
    CellOne& nearest = Get_CellOneMy(point);
    // While the point stays nearest to the same cell, nothing is redone, and the frame's animation
    // does not restart.
    if (&nearest == cellOneSellect)
        return;
    // This has to come before the new cell is stored, because it dims and forgets whichever cell
    // is stored.
    SellectCell_off();
    cellOneSellect = &nearest;
    nearest.Get_HodCell().LightSellect_on();
    // An unlit cell is still remembered as selected, but gets no frame.
    if (nearest.Get_HodCell().IsLit())
        AimAt(nearest);
}

void CellMM::AimAt(const CellOne& cell) {
    aim->SetActive(true);
    aim->SetPosition(cell.Get_pos3());
    // Ends a shrink that is still running from the previous cell, so that two tweens do not pull
    // at the same scale.
    tween::Kill(*aim);
    tween::Scale(*aim, 1, 0.12f).From(1.2f);
}

void CellMM::SellectCell_off() {
    aim->SetActive(false);
    if (const CellOne* cell = std::exchange(cellOneSellect, nullptr))
        cell->Get_HodCell().LightSellect_off();
}

CellOne& CellMM::Get_CellOneMy(Vector3 point) const {
    const std::vector<CellOne*>& cells = cellGroup_my->cellOneS;
    // Walking backwards makes the last of equally near cells win.
    return **std::ranges::min_element(cells.rbegin(), cells.rend(), {}, [&](const CellOne* cell) {
        return SquaredLength(cell->Get_pos3() - point);
    });
}

void CellMM::SetZaslon(bool isMy) {
    std::ranges::for_each(Board(isMy).cellOneS, &CellOne::SetZaslon);
}

void CellMM::HideZaslon(bool isMy) {
    std::ranges::for_each(Board(isMy).cellOneS, &CellOne::HideZaslon);
}

int CellMM::COUNT_TypeCell(bool isMy, TypeCell typeCell) const {
    return static_cast<int>(std::ranges::count(Board(isMy).cellOneS, typeCell, &CellOne::typeCell));
}

bool CellMM::IS_UnitWood(bool isMy) const {
    using enum TypeCell;
    return HasAny(isMy, {Unit_Sword, Unit_Archer, Unit_Shield, Tower_1});
}

bool CellMM::IS_UnitSteel(bool isMy) const {
    using enum TypeCell;
    return HasAny(isMy, {Unit_Sword_Steel, Unit_Archer_Steel, Unit_Shield_Steel, Tower_Steel});
}

// Counts kind by kind and stops at the first one that is present.
bool CellMM::HasAny(bool isMy, std::initializer_list<TypeCell> kinds) const {
    return std::ranges::any_of(kinds, [&](TypeCell kind) { return COUNT_TypeCell(isMy, kind) > 0; });
}

} // namespace cog
