#pragma once

#include "engine/graphics/draw_list.h"

namespace cog {

/// What is left of a convex quad as straight cuts take parts of it away.
class Polygon {
public:
    explicit Polygon(std::span<const QuadCorner> outline);

    /// Keeps the side of the line through `point` that `inward` points to.
    void Cut(Vector2 point, Vector2 inward);

    std::span<const QuadCorner> Corners() const { return std::span(corners).first(count); }

private:
    void Append(const QuadCorner& corner);

    /// Each cut adds a corner at most: two for a fill, four for a clip.
    std::array<QuadCorner, 10> corners;
    std::size_t count = 0;
};

} // namespace cog
