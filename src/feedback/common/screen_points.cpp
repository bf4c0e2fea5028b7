/*
 * Converts world points to pixels and pixels to canvas units; at a scale factor of 2, pixel 300
 * becomes 150 units.
 */
#include "feedback/common/screen_points.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

#include <cmath>
#include <stdexcept>

namespace cog {

Vector2 MirToPixel(Vector3 posMir) {
    const Camera* camera = Camera::Main();
    if (!camera)
        throw std::logic_error("the scene has no camera");
    return camera->WorldToScreen(posMir);
}

Vector2 PixelToCanvas(const Canvas& canvas, Vector2 posPixel) {
    return posPixel / canvas.ScaleFactor();
}

Vector2 MirToCanvas(const Canvas& canvas, Vector3 posMir) {
    return PixelToCanvas(canvas, MirToPixel(posMir));
}

// The doubled angle makes the height swing twice per turn, peaking at h / 2 when t is a quarter of
// pi.
Vector2 FigureEight(float t, float w, float h) {
    return {std::cos(t) * w, std::sin(2 * t) * 0.5f * h};
}

} // namespace cog
