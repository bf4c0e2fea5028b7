#pragma once

#include "engine/core/math.h"

namespace cog {

class Canvas;

/// Where the main camera shows a world point, in pixels.
Vector2 MirToPixel(Vector3 posMir);
/// The anchored position that puts an element anchored at the canvas's lower left corner on this pixel.
Vector2 PixelToCanvas(const Canvas& canvas, Vector2 posPixel);
Vector2 MirToCanvas(const Canvas& canvas, Vector3 posMir);

/// The point of a lying figure eight, `w` to each side and `h` high, at the angle `t` in radians.
Vector2 FigureEight(float t, float w, float h);

} // namespace cog
