/*
 * Builds boxes from points and compares them axis by axis.
 */
#include "engine/mesh/bounds.h"

#include <array>

namespace cog {

Bounds Bounds::Of(std::span<const Vector3> points) {
    if (points.empty())
        return {};
    // Starting from a real point keeps the origin out of boxes that do not hold it.
    Bounds bounds{points.front(), points.front()};
    for (const Vector3& point : points)
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Vector3 Bounds::Corner(int index) const {
    // Index 5 is binary 101, which gives max x, min y and max z.
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
}

bool Bounds::ContainsStrictly(Vector3 point) const {
    return glm::all(glm::lessThan(min, point)) && glm::all(glm::lessThan(point, max));
}

bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Matrix& transform) const {
    std::array<Vector3, 8> corners;
    // A rotation can make any corner the outermost, so all eight are transformed.
    for (int i = 0; i < 8; ++i)
        corners[i] = Vector3(transform * glm::vec4(Corner(i), 1));
    return Of(corners);
}

} // namespace cog
