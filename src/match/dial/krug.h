#pragma once

#include "engine/core/math.h"

namespace cog {

class SceneObject;
struct CellGroupPoint;

/// What both harvester dials have: a block to stand on, and an arrow that turns clockwise and makes each of
/// the block's cells work as it passes the middle of it.
class Krug {
public:
    /// Each turbine in the block adds the arrow's plain speed once more.
    void Set_SpeedKrug();

    /// Points up at angle 0.
    SceneObject* TFM_strelka = nullptr;
    /// In degrees a second.
    Vector3 RotStrelka{0, 0, 175};

    /// Null until the dial first starts.
    CellGroupPoint* current_CellGroupPoint = nullptr;
    float speedKrug = 1;
    bool isWork = false;

protected:
    /// Takes the block up at once, while `root` glides to it.
    void StandOn(CellGroupPoint& block, SceneObject& root);
    /// Makes one cell work at most; another that is due waits for the next call.
    void TurnArrow(float seconds);

    static void Turn(SceneObject& part, Vector3 degrees);

private:
    /// The cell that works next; 4 when all have worked in this turn.
    int indexCell = 0;
};

} // namespace cog
