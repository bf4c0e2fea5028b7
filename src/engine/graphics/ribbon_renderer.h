#pragma once

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/world_renderer.h"

namespace cog {

/// Base of lines and trails: a band through points that faces the camera, and whose width and colour change
/// evenly from its start to its end.
class RibbonRenderer : public WorldRenderer {
public:
    /// Stretched along the band, its left at the start; plain colour when empty.
    Sprite sprite;
    /// In world units.
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Color startColor;
    Color endColor;
    bool isAdditive = false;

protected:
    /// The points are in the world.
    void DrawRibbon(DrawList& list, std::span<const Vector3> points, const WorldView& view) const;
};

} // namespace cog
