/*
 * Turns sprites and images into screen-space vertices, four to a quad, for one frame. `Begin`
 * resets the state, after which each shape goes the same way: it is given corners, cut by its
 * fill, taken through the transform current at that moment, cut to the clip and written by `Emit`.
 * Fills are cut before projection, in the shape's own space, and the clip after it, in pixels.
 * Quads keep the order in which they were added.
 */
#include "engine/graphics/draw_list.h"

#include "engine/graphics/polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace cog {
namespace {

std::array<QuadCorner, 4> CornersOf(const Rect& rect, const Rect& uv = {{0, 0}, {1, 1}}) {
    return {{{{rect.min.x, rect.min.y, 0}, {uv.min.x, uv.min.y}},
             {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}},
             {{rect.max.x, rect.max.y, 0}, {uv.max.x, uv.max.y}},
             {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}}}};
}

// A NaN becomes 0, because of the order of the arguments to `max`; 0.5 becomes 127.5 + 0.5, so
// 128.
std::uint8_t ToByte(float unit) {
    return static_cast<std::uint8_t>(std::min(std::max(0.0f, unit), 1.0f) * 255 + 0.5f);
}

std::array<std::uint8_t, 4> Premultiplied(const Color& color, bool isAdditive) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // Light that covers nothing is added by the same blend as everything else.
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(isAdditive ? 0 : alpha)};
}

/// The four lines that slice one axis of a sprite, on the target and within the image.
struct SliceLines {
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

// Borders too large for the target shrink together until they meet: two of 10 at scale 2 need 40,
// so a length of 30 lowers the scale to 1.5 and each takes 15. The uv lines do not move, so the
// border art is squeezed, not cropped.
SliceLines Slice(float from, float to, float firstBorder, float lastBorder, float spriteLength, float scale) {
    const float borders = firstBorder + lastBorder;
    if (borders * scale > to - from)
        scale = (to - from) / borders;
    return {{from, from + firstBorder * scale, to - lastBorder * scale, to},
            {0, firstBorder / spriteLength, 1 - lastBorder / spriteLength, 1}};
}

} // namespace

void DrawList::Begin(Vector2 size, float scale) {
    screenSize = size;
    pixelScale = scale;
    transform = Matrix(1);
    background = colors::black;
    meshes = nullptr;
    ClearClip();
    used = 0;
    // Textures keep their old `listedAt`, which `IndexOf` checks against this list before using
    // it.
    textures.clear();
}

void DrawList::AddQuad(const TextureRegion& region, const Rect& rect, const Paint& paint) {
    AddPolygon(region, CornersOf(rect), paint);
}

void DrawList::AddQuad(const TextureRegion& region, const std::array<QuadCorner, 4>& corners,
                       const Paint& paint) {
    AddPolygon(region, corners, paint);
}

void DrawList::AddSprite(Sprite sprite, const Rect& rect, const Paint& paint, const Fill& fill) {
    if (!sprite)
        return;
    const Vector2 stretch = glm::abs(rect.Size()) / sprite.Size();
    const TextureRegion& region = RegionFor(sprite, std::max(stretch.x, stretch.y));
    AddFilled(region, CornersOf(rect), rect, paint, fill);
}

void DrawList::AddSlicedSprite(Sprite sprite, const Rect& rect, float unitsPerArtUnit, const Paint& paint,
                               const Fill& fill) {
    if (!sprite.IsSliced())
        return AddSprite(sprite, rect, paint, fill);
    if (rect.IsEmpty())
        return;
    const SliceBorders borders = sprite.Borders();
    const Vector2 size = sprite.Size();
    const SliceLines x = Slice(rect.min.x, rect.max.x, borders.left, borders.right, size.x, unitsPerArtUnit);
    const SliceLines y = Slice(rect.min.y, rect.max.y, borders.bottom, borders.top, size.y, unitsPerArtUnit);
    const TextureRegion& region = RegionFor(sprite, unitsPerArtUnit);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{{x.position[column], y.position[row]},
                            {x.position[column + 1], y.position[row + 1]}};
            const Rect uv{{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}};
            // Each part is cut against the whole `rect`, so a fill's edge runs on unbroken from
            // one to the next.
            if (!part.IsEmpty())
                AddFilled(region, CornersOf(part, uv), rect, paint, fill);
        }
    }
}

const TextureRegion& DrawList::RegionFor(Sprite sprite, float unitsPerArtUnit, Vector3 position) const {
    // The first two columns are where the local x and y axes go; the longer, divided by w at
    // `position`, gives pixels per unit there.
    const float longerAxis =
        std::max(SquaredLength(Vector2(transform[0])), SquaredLength(Vector2(transform[1])));
    const float pixelsPerUnit = std::sqrt(longerAxis) / (transform * glm::vec4(position, 1)).w;
    // Scaled to a screen `artScreenWidth` wide, so a picture that grows with the screen keeps the
    // same copy.
    return sprite.Region(unitsPerArtUnit * pixelsPerUnit * artScreenWidth / screenSize.x);
}

void DrawList::AddFilled(const TextureRegion& region, const std::array<QuadCorner, 4>& quad,
                         const Rect& whole, const Paint& paint, const Fill& fill) {
    if (fill.amount >= 1)
        return AddPolygon(region, quad, paint);
    // Written this way round so that a NaN amount shows nothing.
    if (!(fill.amount > 0))
        return;

    const float way = fill.isReversed ? -1 : 1;
    if (fill.method != Fill::Method::Radial) {
        const Vector2 growth = fill.method == Fill::Method::Horizontal ? Vector2(way, 0) : Vector2(0, way);
        Polygon shown(quad);
        // `Cut` keeps the side its direction points to. For a quarter from the left of a width of
        // 100 the line is at 50 + 100 * -0.25 = 25, and the side kept is the left.
        shown.Cut(whole.Centre() + whole.Size() * growth * (fill.amount - 0.5f), -growth);
        return AddPolygon(region, shown.Corners(), paint);
    }

    // Half by half, since a wedge of more than half a turn is not convex.
    const float angle = fill.amount * 2 * std::numbers::pi_v<float>;
    const int halves = fill.amount > 0.5f ? 2 : 1;
    for (int half = 0; half < halves; ++half) {
        Polygon shown(quad);
        shown.Cut(whole.Centre(), {half == 0 ? way : -way, 0});
        // Only the last half is cut to the angle. At 0.75 the right half stays whole, and 270
        // degrees gives the direction (0, -1), which keeps the lower part of the left.
        if (half == halves - 1)
            shown.Cut(whole.Centre(), {-way * std::cos(angle), std::sin(angle)});
        AddPolygon(region, shown.Corners(), paint);
    }
}

void DrawList::AddPolygon(const TextureRegion& region, std::span<const QuadCorner> corners,
                          const Paint& paint) {
    if (!region.texture || paint.color.a <= 0)
        return;

    // Only a quad, or what is left of one after the cuts of a fill, comes here.
    corners = corners.first(std::min(corners.size(), projected.size()));
    // A copy, which the writes below cannot touch, so it stays in registers.
    const Matrix toScreen = transform;
    constexpr float far = std::numeric_limits<float>::max();
    Rect bounds{Vector2(far), Vector2(-far)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QuadCorner& corner = corners[i];
        const glm::vec4 point = toScreen * glm::vec4(corner.position, 1);
        // At or behind the camera.
        if (!(point.w > 0))
            return;
        const Vector2 pixel = Vector2(point) / point.w;
        projected[i] = {{pixel, 0}, corner.uv, corner.color};
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }

    const Rect visible = bounds.Intersection(clip);
    if (visible.IsEmpty())
        return;
    if (visible == bounds)
        return Emit(region, std::span(projected).first(corners.size()), paint);
    // Each cut can add one corner to a convex shape: a quad has up to 6 after a radial fill and 10
    // after these four, which is all that `projected` has room for.
    Polygon inside(std::span(projected).first(corners.size()));
    inside.Cut(clip.min, {1, 0});
    inside.Cut(clip.min, {0, 1});
    inside.Cut(clip.max, {-1, 0});
    inside.Cut(clip.max, {0, -1});
    Emit(region, inside.Corners(), paint);
}

void DrawList::Emit(const TextureRegion& region, std::span<const QuadCorner> corners, const Paint& paint) {
    const std::uint16_t texture = IndexOf(*region.texture);
    const std::size_t count = corners.size();
    if (count < 3)
        return;
    const std::uint16_t flash = ToByte(paint.flash);
    const auto paintColor = Premultiplied(paint.color, paint.isAdditive);
    // A texture's rows run downwards.
    const Vector2 uvOrigin(region.uv.min.x, region.uv.max.y);
    // This flips v: over a region from 0.25 to 0.5, a corner at 0 takes 0.5 and one at 1 takes
    // 0.25.
    const Vector2 uvScale = region.uv.Size() * Vector2(1, -1);

    // A fan, two triangles to a quad; an odd one out repeats its last corner.
    const std::size_t added = (count - 1) / 2 * 4;
    // Must come before the pointer is taken, since growing can move the vertices.
    if (used + added > vertices.size())
        vertices.resize(std::max(2 * vertices.size(), used + added));
    // Filled in place, since copying a vertex just put together from small pieces stalls the processor.
    DrawVertex* vertex = vertices.data() + used;
    used += added;
    const auto put = [&](const QuadCorner& corner) __attribute__((always_inline)) {
        vertex->position = corner.position;
        vertex->uv = uvOrigin + corner.uv * uvScale;
        vertex->color = corner.color == colors::white
                            ? paintColor
                            : Premultiplied(corner.color * paint.color, paint.isAdditive);
        vertex->texture = texture;
        vertex->flash = flash;
        ++vertex;
    };
    if (count == 4) {
        // Nearly every shape is a plain quad.
        for (const QuadCorner& corner : corners)
            put(corner);
        return;
    }
    // Five corners give the quads 0 1 2 3 and 0 3 4 4, the last with one triangle of no area.
    for (std::size_t next = 1; next + 1 < count; next += 2)
        for (const std::size_t i : {std::size_t{0}, next, next + 1, std::min(next + 2, count - 1)})
            put(corners[i]);
}

// The index is kept in the texture, which spares `IndexOf` a search. If another list has
// overwritten it, the texture is listed here again, and both entries point at it.
std::uint16_t DrawList::List(Texture& texture) {
    texture.listedAt = static_cast<std::uint16_t>(textures.size());
    textures.push_back(&texture);
    return texture.listedAt;
}

} // namespace cog
