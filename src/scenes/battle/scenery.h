#pragma once

#include "engine/scene/scene_object.h"

namespace cog {

/// The land that stays through all phases: meadow, forest and the two armies' camps.
void AddBackground(SceneObject& scene);

// What surrounds a board leaves with it, to clear the field for a battle. `land` lies on the stage's centre.

/// The river and the outposts around the opponent's board.
void AddBorderland(SceneObject& land);
/// The farm below the player's board.
void AddHomestead(SceneObject& land);

} // namespace cog
