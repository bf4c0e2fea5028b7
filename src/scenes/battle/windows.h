#pragma once

namespace cog {

class SceneObject;

/// The window service, with every window of a match below it.
void AddWindows(SceneObject& scene);

} // namespace cog
