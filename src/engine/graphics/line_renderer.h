#pragma once

#include "engine/graphics/ribbon_renderer.h"

namespace cog {

/// Draws a line through points in the world.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vector3> points = std::vector<Vector3>(2);

    /// Throws when the line has no such point.
    void SetPoint(int index, Vector3 position) { points.at(index) = position; }

    void Draw(DrawList& list, const WorldView& view) override { DrawRibbon(list, points, view); }
};

} // namespace cog
