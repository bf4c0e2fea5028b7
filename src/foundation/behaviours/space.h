#pragma once

#include "engine/scene/scene_object.h"

namespace cog {

/// Whose axes a turn goes about.
enum class Space { World, Self };

/// Turns an object further by these Euler angles.
inline void RotateBy(SceneObject& object, Vector3 degrees, Space space) {
    if (space == Space::Self)
        object.SetLocalRotation(glm::normalize(object.LocalRotation() * FromEuler(degrees)));
    else
        object.SetRotation(glm::normalize(FromEuler(degrees) * object.Rotation()));
}

} // namespace cog
