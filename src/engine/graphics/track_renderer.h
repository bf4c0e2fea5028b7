#pragma once

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/world_renderer.h"

namespace cog {

/// Draws a belt along a path, with a sprite repeated from end to end that can be scrolled along it.
class TrackRenderer : public WorldRenderer {
public:
    /// One repeat. Its top points along the path.
    Sprite sprite;
    Color color;
    /// In the object's space. A curve is given as many short steps.
    std::vector<Vector2> path;
    /// Joins the last point to the first, and stretches the repeats a little so that a whole number fit.
    bool isLoop = false;
    /// Across the belt; the sprite's own width when 0. A repeat keeps the sprite's proportions.
    float width = 0;
    /// In repeats. Raising it moves the pattern towards the path's start.
    float textureOffset = 0;

    void Draw(DrawList& list, const WorldView& view) override;

private:
    std::size_t StepCount() const { return isLoop ? path.size() : path.size() - 1; }
    /// The index runs on round a loop.
    Vector2 Point(std::size_t index) const { return path[index % path.size()]; }
    float StepLength(std::size_t step) const { return glm::distance(Point(step), Point(step + 1)); }
    /// The unit vector across the belt at a point, towards its left.
    Vector2 LeftAt(std::size_t index) const;
    /// The length of one repeat on a belt this wide.
    float RepeatLength(float beltWidth) const;
};

} // namespace cog
