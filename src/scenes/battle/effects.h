#pragma once

namespace cog {

class SceneObject;

/// The pool service, with the arrows and the bursts of particles that a match asks it for.
void AddEffects(SceneObject& scene);

} // namespace cog
