#pragma once

namespace cog {

class SceneObject;

/// The window of one card, with its statistics and its upgrade button.
void AddCardWindow(SceneObject& windows);

} // namespace cog
