#pragma once

#include "engine/scene/scene_object.h"

// One bounded step from a value towards a target, never past it.

namespace cog {

/// Whether two vectors are too close to be told apart.
template <glm::length_t N>
bool AreSame(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return SquaredLength(a - b) < 1e-5f * 1e-5f;
}

float MoveTowards(float from, float to, float step);

/// Along the straight line.
template <glm::length_t N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float step) {
    const glm::vec<N, float> way = to - from;
    const float squared = SquaredLength(way);
    if (squared == 0 || (step >= 0 && squared <= step * step))
        return to;
    return from + way / std::sqrt(squared) * step;
}

/// The shorter way round. The result is not wrapped: it takes the target's own number only on arrival.
float MoveTowardsAngle(float from, float to, float degrees);

/// Along the great circle, keeping the length of `from`.
Vector3 TurnTowards(Vector3 from, Vector3 to, float radians);

/// Turns the object's forward axis to a point, upright. A point at its own position changes nothing.
void LookAt(SceneObject& object, Vector3 point);

} // namespace cog
