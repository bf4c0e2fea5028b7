#include "engine/ui/image.h"

#include "engine/graphics/draw_list.h"

namespace cog {
namespace {

Fill FillOf(ImageFill fill, float amount) {
    using enum ImageFill;
    const bool isReversed = fill == FromRight || fill == FromTop;
    if (fill == FromLeft || fill == FromRight)
        return {Fill::Method::Horizontal, amount, isReversed};
    if (fill == FromBottom || fill == FromTop)
        return {Fill::Method::Vertical, amount, isReversed};
    return {Fill::Method::Radial, fill == Whole ? 1 : amount};
}

Rect FittedInside(const Rect& area, Vector2 proportions) {
    const Vector2 scales = area.Size() / proportions;
    const Vector2 half = proportions * std::min(scales.x, scales.y) / 2.0f;
    return {area.Centre() - half, area.Centre() + half};
}

/// Turns the filling of a sliced bar into a shorter bar. Once its two ends touch, what is left is cut off, so
/// that the ends never squash out of their track.
void Shorten(Rect& area, Fill& fill, Vector2 endsSize) {
    const int axis = fill.method == Fill::Method::Vertical;
    const float wanted = area.Size()[axis] * fill.amount;
    const float length = std::max(wanted, std::min(endsSize[axis], area.Size()[axis]));
    if (fill.isReversed)
        area.min[axis] = area.max[axis] - length;
    else
        area.max[axis] = area.min[axis] + length;
    fill.amount = wanted / length;
}

} // namespace

void Image::Draw(DrawList& list, Color tint, bool isGreyed) const {
    const bool isSwapped = isGreyed && disabledSprite;
    const Sprite shown = isSwapped ? disabledSprite : sprite;
    Rect area = GetRect().LocalRect();
    Fill part = FillOf(fill, std::min(fillAmount, 1.0f));
    if (!shown || area.IsEmpty() || !(part.amount > 0))
        return;
    // Towards white and then darkened, which drains the colour.
    const Paint paint =
        isGreyed && !isSwapped ? Paint{color * tint * Color{0.7f, 0.7f, 0.74f}, 0.3f} : Paint{color * tint};
    if (!shown.IsSliced())
        return list.AddSprite(shown, preservesAspect ? FittedInside(area, shown.Size()) : area, paint, part);

    // Both axes shrink alike, so that round corners stay round.
    const SliceBorders borders = shown.Borders();
    const Vector2 ends{borders.left + borders.right, borders.top + borders.bottom};
    const Vector2 fitting = area.Size() / glm::max(ends, 1e-3f);
    const float scale = std::min({borderScale / artUnitsPerCanvasUnit, fitting.x, fitting.y});
    if (part.method != Fill::Method::Radial)
        Shorten(area, part, ends * scale);
    list.AddSlicedSprite(shown, area, scale, paint, part);
}

} // namespace cog
