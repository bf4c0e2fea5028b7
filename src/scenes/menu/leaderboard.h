#pragma once

namespace cog {

class SceneObject;

void AddRankTab(SceneObject& windows);
/// The window that shows the player climbing after a win.
void AddRankSlice(SceneObject& windows);

} // namespace cog
