/*
 * Lays a sprite out around its pivot and adds it to the draw list.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/draw_list.h"

#include <glm/ext/matrix_transform.hpp>

namespace cog {

Rect SpriteRenderer::LocalRect() const {
    const Vector2 extent = size.value_or(sprite.WorldSize());
    // A pivot of (0.5, 0) and an extent of (2, 4) give a rectangle from (-1, 0) to (1, 4).
    const Vector2 min = -sprite.Pivot() * extent;
    return {min, min + extent};
}

void SpriteRenderer::Draw(DrawList& list, const WorldView&) {
    // Multiplied onto the right of the object's matrix, so it mirrors in the object's own space.
    if (flipX || flipY)
        list.SetTransform(glm::scale(list.GetTransform(), {flipX ? -1 : 1, flipY ? -1 : 1, 1}));
    list.AddSlicedSprite(sprite, LocalRect(), 1 / artUnitsPerWorldUnit, {color, flashAmount, isAdditive},
                         {Fill::Method::Radial, fillAmount, true});
}

} // namespace cog
