#pragma once

#include "engine/core/math.h"

#include <span>

namespace cog {

/// An axis-aligned box between two corners.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds Around(Vector3 centre, Vector3 size) {
        return {centre - size * 0.5f, centre + size * 0.5f};
    }
    /// The smallest box that holds the points; all zeros when there are none.
    static Bounds Of(std::span<const Vector3> points);

    Vector3 Size() const { return max - min; }
    Vector3 Centre() const { return min + Size() * 0.5f; }
    /// One of the eight corners: bits 0, 1 and 2 of `index` choose the far side in x, y and z.
    Vector3 Corner(int index) const;

    /// The faces count as inside.
    bool Contains(Vector3 point) const { return Overlaps({point, point}); }
    bool ContainsStrictly(Vector3 point) const;
    bool Overlaps(const Bounds& other) const;

    /// The smallest box that holds this one after the transform.
    Bounds Transformed(const Matrix& transform) const;

    bool operator==(const Bounds&) const = default;
};

} // namespace cog
