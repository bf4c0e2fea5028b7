#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

// Space is left-handed: x runs right, y up and z away from a camera at rest. Angles are in degrees.

namespace cog {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

/// The nearest integer, with halves going to the even one.
int RoundToInt(float value);

/// The vector scaled to length 1, or zero when it is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
float SquaredLength(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}

/// The rotation about z, then x, then y by the given angles.
Quaternion FromEuler(Vector3 degrees);
/// The angles, each in [0, 360), from which `FromEuler` makes this rotation.
Vector3 ToEuler(const Quaternion& rotation);
/// The rotation that turns +z to `forward` and +y towards `up`; none when `forward` is zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

/// An axis-aligned rectangle between two corners.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

/// A half-line whose direction has length 1.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal{0, 0, -1};
    float distance = 0;

    /// Positive on the side to which the normal points.
    float SignedDistance(Vector3 point) const { return glm::dot(normal, point) + distance; }
    /// Where the ray meets the plane; nothing when it runs parallel or away.
    std::optional<Vector3> Hit(const Ray& ray) const;
};

} // namespace cog
