#pragma once

namespace cog {

class SceneObject;

// The windows that fill the screen to show off something that the player has gained.

void AddNewContentWindow(SceneObject& windows);
void AddChestOpening(SceneObject& windows);

} // namespace cog
