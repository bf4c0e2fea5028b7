/*
 * Converts between angles in degrees and quaternions, builds rotations that face a direction, and
 * finds where rays meet planes.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace cog {

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 angles = glm::radians(degrees);
    const Quaternion roll = glm::angleAxis(angles.z, Vector3(0, 0, 1));
    if (angles.x == 0 && angles.y == 0)
        return roll;
    // The rightmost factor applies first: z, then x, then y. `ToEuler` relies on this order.
    return glm::angleAxis(angles.y, Vector3(0, 1, 0)) * glm::angleAxis(angles.x, Vector3(1, 0, 0)) * roll;
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can carry the sine just past 1, where `asin` would give NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vector3 angles(std::asin(sinPitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // Looking straight up or down, yaw and roll turn about one axis: give it all to the yaw.
    if (std::abs(sinPitch) > 0.999999f)
        angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};
    // The added turn brings negative angles into range: -90 becomes 270.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0))
        return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` here. With both at (0, 1, 0) the substitute is (0, 0, -1),
    // which leaves x at (1, 0, 0).
    if (x == Vector3(0))
        x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Vector3(0, 0, -z.y - z.x) : Vector3(0, 1, 0), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

std::optional<Vector3> Plane::Hit(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < 1e-6f)
        return std::nullopt;
    // From (0, 0, -5) along +z to the default plane, the signed distance is 5 and the approach -1,
    // so the hit lies 5 along.
    const float along = -SignedDistance(ray.origin) / approach;
    return along >= 0 ? std::optional(ray.PointAt(along)) : std::nullopt;
}

} // namespace cog
