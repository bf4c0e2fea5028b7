#pragma once

#include "feedback/hand/hand_manager.h"

namespace cog {

/// The hand service with every gesture, on a state that lets updates through. The scene needs a state stack,
/// the touch service and a camera.
HandManager& AddHandPointers(SceneObject& scene);

} // namespace cog
