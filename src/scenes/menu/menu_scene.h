#pragma once

#include "engine/scene/scene_object.h"

namespace cog {

/// Where the player is between matches: the arenas, chests, cards and leaderboard.
void MenuScene(SceneObject& scene);

} // namespace cog
