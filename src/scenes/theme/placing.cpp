/*
 * Turns gaps, margins and shifts into anchors, an offset and a size, and applies them to objects.
 * The side and corner calls go through Against; the bands start from Top or Bottom and then spread
 * their anchors over the width. Offsets run from the anchor to the pivot, with y upwards, so a gap
 * from the top or right edge becomes a negative offset.
 */
#include "scenes/theme/placing.h"

namespace cog::theme {
namespace {

// `inwards` is 1 at a left or bottom anchor, -1 at a right or top one, and 0 in the middle, where
// the gap stays a plain shift. TopRight({5, 3}, {40, 20}) puts the centre at {-25, -13} from the
// corner: 5 + 40 / 2 and 3 + 20 / 2, both turned inwards.
Place Against(Vector2 anchor, Vector2 gap, Vector2 size) {
    Vector2 offset = gap;
    for (int axis = 0; axis < 2; ++axis)
        if (const float inwards = 1 - 2 * anchor[axis]; inwards != 0)
            offset[axis] = inwards * (gap[axis] + size[axis] / 2);
    return At(anchor, offset, size);
}

Place AcrossTheWidth(Place place, float sideMargin) {
    place.anchorMin.x = 0;
    place.anchorMax.x = 1;
    // Between spread anchors, sizeDelta is the difference from the parent's width: a margin of 10
    // on both sides makes it -20.
    place.sizeDelta.x = -2 * sideMargin;
    return place;
}

} // namespace

Place Place::Pivoted(Vector2 newPivot) const {
    // The position follows the pivot, so the rectangle itself does not move: going from {0.5, 0.5}
    // to {0.5, 1} at a height of 40 raises the position by 20.
    return {anchorMin, anchorMax, position + (newPivot - pivot) * sizeDelta, sizeDelta, newPivot};
}

UiRect& Place::ApplyTo(SceneObject& object) const {
    UiRect& rect = UiRect::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
    return rect;
}

Place TopLeft(Vector2 gap, Vector2 size) {
    return Against(align::topLeft, gap, size);
}

Place Top(Vector2 gap, Vector2 size) {
    return Against(align::top, gap, size);
}

Place TopRight(Vector2 gap, Vector2 size) {
    return Against(align::topRight, gap, size);
}

Place Left(Vector2 gap, Vector2 size) {
    return Against(align::left, gap, size);
}

Place Right(Vector2 gap, Vector2 size) {
    return Against(align::right, gap, size);
}

Place BottomLeft(Vector2 gap, Vector2 size) {
    return Against(align::bottomLeft, gap, size);
}

Place Bottom(Vector2 gap, Vector2 size) {
    return Against(align::bottom, gap, size);
}

Place BottomRight(Vector2 gap, Vector2 size) {
    return Against(align::bottomRight, gap, size);
}

Place Centre(Vector2 shift, Vector2 size) {
    return At(align::centre, shift, size);
}

Place At(Vector2 anchor, Vector2 offset, Vector2 size) {
    return {anchor, anchor, offset, size};
}

Place Sized(Vector2 size) {
    return Centre({}, size);
}

Place Stretch(Padding margins) {
    const Vector2 low{margins.left, margins.bottom};
    const Vector2 high{margins.right, margins.top};
    // Unequal margins move the centre by half their difference. A left margin of 20 alone gives an
    // x offset of 10 and a sizeDelta of -20, so the right edge stays where it was.
    return {align::bottomLeft, align::topRight, (low - high) / 2.0f, -low - high};
}

Place Stretch(float margin) {
    return Stretch(Padding::All(margin));
}

Place TopBand(float gap, float height, float sideMargin) {
    return AcrossTheWidth(Top({0, gap}, {0, height}), sideMargin);
}

Place BottomBand(float gap, float height, float sideMargin) {
    return AcrossTheWidth(Bottom({0, gap}, {0, height}), sideMargin);
}

SceneObject& Node(Parent parent, std::string name, const Place& place) {
    return place.ApplyTo(parent.object.AddChild(std::move(name))).Object();
}

} // namespace cog::theme
