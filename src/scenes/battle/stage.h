#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "scenes/theme/widgets.h"

// The battle's world. The art is drawn for a stage of 1080 x 1920 units; places here are in those units too,
// from the stage's centre and with y up. Every screen shows the whole stage, and more of the land around it.

namespace cog::stage {

/// In world units.
inline constexpr float width = 30;
inline constexpr float height = width * 16 / 9;

/// A place or a size on the stage, in world units.
inline Vector3 World(Vector2 artUnits) {
    return {artUnits / artUnitsPerWorldUnit, 0};
}

/// Where a picture comes in the order of drawing.
struct Depth {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
};

/// A child with nothing to show, at an offset from its parent.
SceneObject& Spot(theme::Parent parent, std::string name, Vector2 offset = {0, 0});
/// A child that shows a sprite, with its pivot at the offset.
SpriteRenderer& Prop(theme::Parent parent, std::string name, theme::Art art, Depth depth,
                     Vector2 offset = {0, 0});

} // namespace cog::stage
