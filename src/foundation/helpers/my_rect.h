/*
 * An axis-aligned rectangle with a point test; the constructors do not reorder the corners.
 */
#pragma once

#include "engine/core/math.h"

namespace cog {

/// A rectangle that holds its edges.
struct MyRect {
    MyRect() = default;
    MyRect(float xMin, float yMin, float xMax, float yMax) : Xmin(xMin), Ymin(yMin), Xmax(xMax), Ymax(yMax) {}
    MyRect(Vector2 min, Vector2 max) : MyRect(min.x, min.y, max.x, max.y) {}

    static bool IsPointInMyRect(const MyRect& myRect, Vector2 point2) {
        // Asks whether the point lies outside, so a rectangle with a minimum above its maximum
        // holds no ordinary point.
        return !(point2.y < myRect.Ymin || point2.x < myRect.Xmin || myRect.Xmax < point2.x ||
                 myRect.Ymax < point2.y);
    }

    float Xmin = 0;
    float Ymin = 0;
    float Xmax = 0;
    float Ymax = 0;
};

} // namespace cog
