#pragma once

#include "engine/ui/layout.h"

#include <string>

// Where a widget goes in its parent, in canvas units: the screen is at least 360 x 640 of them.

namespace cog::theme {

/// Whatever a widget is put under: an object, or any component of it.
class Parent {
public:
    Parent(SceneObject& object) : object(object) {}
    Parent(const Component& component) : object(component.Object()) {}

    SceneObject& object;
};

/// A rectangle's settings. The functions below make one; its pivot is its centre, so it scales about that.
struct Place {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 position;
    Vector2 sizeDelta;
    Vector2 pivot{0.5f};

    /// The same rectangle with another pivot: the point that stays put when it is scaled or fitted.
    [[nodiscard]] Place Pivoted(Vector2 newPivot) const;
    /// Puts an object there, giving it a rectangle if it has none.
    UiRect& ApplyTo(SceneObject& object) const;
};

/// Held to a side or corner. `gap` is the room left between the widget and the edges named; along an axis on
/// which it is centred, it is a shift to the right or upwards.
Place TopLeft(Vector2 gap, Vector2 size);
Place Top(Vector2 gap, Vector2 size);
Place TopRight(Vector2 gap, Vector2 size);
Place Left(Vector2 gap, Vector2 size);
Place Centre(Vector2 shift, Vector2 size);
Place Right(Vector2 gap, Vector2 size);
Place BottomLeft(Vector2 gap, Vector2 size);
Place Bottom(Vector2 gap, Vector2 size);
Place BottomRight(Vector2 gap, Vector2 size);
/// With its centre `offset` (y up) from a point of the parent, such as `align::topRight`.
Place At(Vector2 anchor, Vector2 offset, Vector2 size);
/// In the centre, or wherever a row or column puts it.
Place Sized(Vector2 size);

/// Over the whole parent, less the margins; negative ones reach beyond it.
Place Stretch(Padding margins = {});
Place Stretch(float margin);
/// Across the parent's width, `gap` from its top or bottom.
Place TopBand(float gap, float height, float sideMargin = 0);
Place BottomBand(float gap, float height, float sideMargin = 0);

/// An object with a rectangle and nothing to show.
SceneObject& Node(Parent parent, std::string name, const Place& place = Stretch());

} // namespace cog::theme
