#pragma once

namespace cog {

class SceneObject;

/// The phase manager, the six phases and the build phase's timer.
void AddPhases(SceneObject& scene);

} // namespace cog
