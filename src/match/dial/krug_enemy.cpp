/*
 * Runs the opponent's dial, whose arrow turns only while isWork is set.
 */
#include "match/dial/krug_enemy.h"

#include "match/board/cell_mm.h"

namespace cog {

void KrugEnemy::StartProcess() {
    Object().SetActive(true);
    // Comes before isWork, because TurnArrow needs a block to stand on.
    Set_cellGroupPoint();
    isWork = true;
}

void KrugEnemy::FinishProcess() {
    Object().SetActive(false);
    isWork = false;
}

void KrugEnemy::Set_cellGroupPoint() {
    Set_cellGroupPoint(cellMM->cellGroup_enemy->NearestBlock(Object().Position()));
}

void KrugEnemy::Do(IOnUpdate::Tag, float deltaTime) {
    if (isWork)
        TurnArrow(deltaTime);
}

} // namespace cog
