#include "match/dial/krug.h"

#include "engine/tween/tween.h"
#include "match/board/cell_group.h"
#include "match/board/cell_one.h"

namespace cog {
namespace {

constexpr float glideSeconds = 0.3f;
/// The arrow's angle falls from 360; at each of these it is over the middle of a cell.
constexpr std::array workAngles{315.0f, 225.0f, 135.0f, 45.0f};

} // namespace

void Krug::Set_SpeedKrug() {
    speedKrug = 1;
    if (current_CellGroupPoint)
        speedKrug += static_cast<float>(std::ranges::count(current_CellGroupPoint->cellOneS,
                                                           TypeCell::Build_Turbine, &CellOne::typeCell));
}

void Krug::StandOn(CellGroupPoint& block, SceneObject& root) {
    current_CellGroupPoint = &block;
    tween::Kill(root);
    tween::Move(root, {block.posMir, 0}, glideSeconds);
    Set_SpeedKrug();
}

void Krug::TurnArrow(float seconds) {
    // An arrow that has not left 0 yet would count as past all four cells.
    if (seconds <= 0)
        return;
    Turn(*TFM_strelka, -RotStrelka * seconds * speedKrug);
    const float angle = TFM_strelka->LocalEuler().z;
    if (indexCell == std::ssize(workAngles)) {
        if (angle > 180)
            indexCell = 0;
    } else if (angle <= workAngles[indexCell]) {
        current_CellGroupPoint->cellOneS[indexCell++]->DoWork();
    }
}

void Krug::Turn(SceneObject& part, Vector3 degrees) {
    part.SetLocalEuler(part.LocalEuler() + degrees);
}

} // namespace cog
