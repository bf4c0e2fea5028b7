#pragma once

namespace cog {

class SceneObject;

/// The player's dial, and its service.
void AddPlayerDial(SceneObject& scene);
/// The opponent's dial, below the object of the service that moves it.
void AddEnemyDial(SceneObject& opponent);

} // namespace cog
