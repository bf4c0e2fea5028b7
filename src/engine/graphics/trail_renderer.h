#pragma once

#include "engine/graphics/ribbon_renderer.h"

namespace cog {

/// Draws the way that its object has lately come. The trail starts at the object.
class TrailRenderer : public RibbonRenderer {
public:
    /// The seconds of game time for which a point stays.
    float lifetime = 0.3f;
    /// How far the object moves before it leaves another point.
    float pointSpacing = 0.1f;

    void Clear();
    /// From the object backwards.
    std::span<const Vector3> Points() const { return points; }

    void OnLateFrame() override;
    void Draw(DrawList& list, const WorldView& view) override { DrawRibbon(list, points, view); }

private:
    std::vector<Vector3> points;
    /// When each of `points` was left.
    std::vector<double> times;
};

} // namespace cog
