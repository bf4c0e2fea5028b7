#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace cog {

/// Which part of an image `fillAmount` leaves.
enum class ImageFill { Whole, FromLeft, FromRight, FromBottom, FromTop, Radial };

/// A sprite drawn over its object's rectangle; nine-sliced if the sprite has borders.
class Image final : public UiElement, public Graphic {
public:
    /// Without one it is a plain rectangle of its colour.
    const Sprite* sprite = nullptr;
    Color color;
    /// Whether an unsliced sprite keeps its proportions, centred, instead of stretching.
    bool preservesAspect = false;
    /// Scales the borders of a sliced sprite. They also shrink by themselves to fit a small rectangle.
    float borderScale = 1;
    ImageFill fill = ImageFill::Whole;
    /// From 0 to 1. A sliced sprite gets shorter and keeps both its ends; any other is cut off.
    float fillAmount = 1;

    /// The sprite's own size in canvas units.
    Vector2 NativeSize() const;

    void Paint(UiPainter& painter) const override;
};

} // namespace cog
