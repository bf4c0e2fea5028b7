#pragma once

#include "engine/core/math.h"

namespace cog {

/// Where the logical screen lies on a drawable of another size: as large as fits, centred between bars.
struct Letterbox {
    Letterbox(Vector2 screenSize, Vector2Int drawableSize)
        : scale(glm::min(drawableSize.x / screenSize.x, drawableSize.y / screenSize.y)),
          size(glm::round(screenSize * scale)),
          origin((drawableSize - size) / 2) {}

    /// The pixel of the logical screen under one of the drawable, both with y up.
    Vector2 ToScreen(Vector2 drawablePixel) const { return (drawablePixel - Vector2(origin)) / scale; }

    /// Pixels of the drawable per pixel of the screen.
    float scale;
    Vector2Int size;
    Vector2Int origin;
};

} // namespace cog
