#pragma once

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/world_renderer.h"

#include <optional>

namespace cog {

/// Draws a sprite in the world, with its pivot at the object's position.
class SpriteRenderer : public WorldRenderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite(sprite) {}

    Sprite sprite;
    Color color;
    /// Mirrors it about its pivot.
    bool flipX = false;
    bool flipY = false;
    /// In world units; the sprite's own when not given. A nine-sliced sprite keeps its borders.
    std::optional<Vector2> size;
    /// From 0 to 1: how far it is turned into its white silhouette.
    float flashAmount = 0;
    /// From 0 to 1: the part of a full turn about its centre that shows, ending at twelve o'clock. As it
    /// falls, the edge sweeps clockwise.
    float fillAmount = 1;
    bool isAdditive = false;

    /// What it covers in the object's space, flips aside.
    Rect LocalRect() const;

    void Draw(DrawList& list, const WorldView& view) override;
    bool IsBlank() const override { return color.a <= 0; }
};

} // namespace cog
