/*
 * Cuts a convex outline down by half planes. Each cut walks the edges, keeps the corners on the
 * inner side and adds a blended one where an edge crosses the line.
 */
#include "engine/graphics/polygon.h"

namespace cog {
namespace {

QuadCorner Between(const QuadCorner& a, const QuadCorner& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), a.color + (b.color - a.color) * t};
}

} // namespace

Polygon::Polygon(std::span<const QuadCorner> outline) {
    for (const QuadCorner& corner : outline)
        Append(corner);
}

void Polygon::Cut(Vector2 point, Vector2 inward) {
    const auto depth = [&](const QuadCorner& corner) {
        return glm::dot(Vector2(corner.position) - point, inward);
    };
    // The cut writes over the corners as it goes, so it reads from a copy.
    const Polygon whole = *this;
    count = 0;
    for (std::size_t i = 0; i < whole.count; ++i) {
        const QuadCorner& from = whole.corners[i];
        const QuadCorner& to = whole.corners[(i + 1) % whole.count];
        const float fromDepth = depth(from);
        const float toDepth = depth(to);
        if (fromDepth >= 0)
            Append(from);
        // Depths of 3 and -1 put the crossing at 3 / 4 of the edge. A corner right on the line
        // gives 0, so it is not added twice.
        if (fromDepth * toDepth < 0)
            Append(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

void Polygon::Append(const QuadCorner& corner) {
    // Only a quad that folds over itself, as at a trail's sharp turn, can run out of room.
    if (count < corners.size())
        corners[count++] = corner;
}

} // namespace cog
