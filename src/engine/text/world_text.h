#pragma once

#include "engine/graphics/world_renderer.h"
#include "engine/text/text.h"

namespace cog {

/// A text in the world, in a box centred on its object. Its style's sizes are in world units.
class WorldText final : public Text {
public:
    /// With no size, the text is aligned to the object's position itself.
    Vector2 boxSize;

    /// What draws it, for the sorting layer and order.
    WorldRenderer& Renderer() const { return *renderer; }

    Rect Box() const override { return {-boxSize / 2.0f, boxSize / 2.0f}; }
    void OnAdded() override;

private:
    WorldRenderer* renderer = nullptr;
};

} // namespace cog
