#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/ui_rect.h"

namespace cog {

class DrawList;

/// Which part of an image `fillAmount` leaves.
enum class ImageFill { Whole, FromLeft, FromRight, FromBottom, FromTop, Radial };

/// A sprite drawn over its object's rectangle; nine-sliced if the sprite has borders.
class Image final : public UiElement {
public:
    /// Nothing shows without one; `Sprite::White()` gives a plain rectangle.
    Sprite sprite;
    /// Optional: shown instead while a button at or above it is not interactable.
    Sprite disabledSprite;
    Color color;
    /// Whether an unsliced sprite keeps its proportions, centred, instead of stretching.
    bool preservesAspect = false;
    /// Scales the borders of a sliced sprite. They also shrink by themselves to fit a small rectangle.
    float borderScale = 1;
    ImageFill fill = ImageFill::Whole;
    /// From 0 to 1. A sliced sprite gets shorter and keeps both its ends; any other is cut off.
    float fillAmount = 1;

    /// Adds its quads to a list whose transform is its object's. `tint` multiplies its colour.
    void Draw(DrawList& list, Color tint, bool isGreyed) const;
};

} // namespace cog
