#pragma once

namespace cog {

class SceneObject;

/// Adds to the window service's object the window with both armies' health.
void AddArmyBars(SceneObject& windows);

} // namespace cog
