#pragma once

namespace cog {

class SceneObject;

/// The recipe of the scene in which a match is played.
void BattleScene(SceneObject& scene);

} // namespace cog
