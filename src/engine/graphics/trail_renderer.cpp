#include "engine/graphics/trail_renderer.h"

#include "engine/runtime/time.h"

namespace cog {

void TrailRenderer::Clear() {
    points.clear();
    times.clear();
}

void TrailRenderer::OnLateFrame() {
    const double now = Time::Now();
    while (!times.empty() && now - times.back() > lifetime) {
        points.pop_back();
        times.pop_back();
    }

    // The first point follows the object, and is left behind once it is far enough from the second.
    if (points.size() < 2 || glm::distance(points[0], points[1]) >= pointSpacing) {
        points.emplace(points.begin());
        times.emplace(times.begin());
    }
    points[0] = Object().Position();
    times[0] = now;
}

} // namespace cog
