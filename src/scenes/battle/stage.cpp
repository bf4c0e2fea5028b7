/*
 * Places things on the stage: Spot makes a child and turns its offset from art units into world
 * units, and Prop puts a sprite on such a child, with its layer and order.
 */
#include "scenes/battle/stage.h"

namespace cog::stage {

SceneObject& Spot(theme::Parent parent, std::string name, Vector2 offset) {
    SceneObject& spot = parent.object.AddChild(std::move(name));
    spot.SetLocalPosition(World(offset));
    return spot;
}

SpriteRenderer& Prop(theme::Parent parent, std::string name, theme::Art art, Depth depth, Vector2 offset) {
    auto& renderer = Spot(parent, std::move(name), offset).Add<SpriteRenderer>(art.sprite);
    renderer.sortingLayer = depth.layer;
    renderer.sortingOrder = depth.order;
    return renderer;
}

} // namespace cog::stage
