#pragma once

#include "engine/core/math.h"

namespace cog {

class SceneObject;

/// The measures of the boards, in the stage's art units.
namespace board {
inline constexpr int side = 5;
/// From one of the player's cells to the next.
inline constexpr float pitch = 156;
inline const Vector2 playerCentre{0, -150};
inline const Vector2 enemyCentre{0, 521};
inline constexpr float enemyScale = 0.582f;
/// The sorting orders, in the default layer, of what lies over the cells' pictures.
inline constexpr int shutterOrder = 300, highlightOrder = 310, dialOrder = 400, numberOrder = 500,
                     aimOrder = 600;
} // namespace board

/// Both boards, and their service.
void AddBoards(SceneObject& scene);

} // namespace cog
