#pragma once

namespace cog {

class SceneObject;

/// The recipe of the tutorial's script, with its state and its hints.
void TutorialScript(SceneObject& object);

} // namespace cog
