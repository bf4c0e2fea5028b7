#pragma once

#include "engine/core/math.h"

namespace cog {

/// Picks the nearest of the points that it is offered, if any is less than 10 units away; the first on a tie.
class NearestPoint {
public:
    explicit NearestPoint(Vector3 from) : from(from) {}

    void Offer(Vector3 point) {
        if (const float squared = SquaredLength(point - from); squared < bestSquared) {
            bestSquared = squared;
            best = point;
        }
    }

    /// The origin when there is none.
    Vector3 Result() const { return best; }

private:
    Vector3 from;
    Vector3 best;
    float bestSquared = 10 * 10;
};

} // namespace cog
