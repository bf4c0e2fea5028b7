#pragma once

namespace cog {

class SceneObject;

/// The recipes of the windows that close a match. They take no taps, and leave room above for the verdict and
/// below for the way out, which are notices and lie under them.
void VictoryWindow(SceneObject& window);
void DefeatWindow(SceneObject& window);

} // namespace cog
