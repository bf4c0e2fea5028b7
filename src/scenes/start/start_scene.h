#pragma once

namespace cog {

class SceneObject;

/// The recipe of the scene in which every run begins: the game's picture and logo, and the entry.
void StartScene(SceneObject& scene);

} // namespace cog
