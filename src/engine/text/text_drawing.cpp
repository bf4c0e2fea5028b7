/*
 * Draws a laid-out text as textured quads in one of two ways. An upright text with an exact raster
 * size is placed on whole pixels and its glyphs are shown one to one; any other keeps its own
 * transform and has its glyphs scaled. Either way the list's transform is replaced for the time
 * being by one whose unit is a pixel, and the outline is written before the fill.
 */
#include "engine/graphics/draw_list.h"
#include "engine/runtime/engine.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text.h"

#include <glm/gtc/matrix_transform.hpp>

namespace cog {
namespace {

Vector2 Project(const Matrix& toScreen, Vector2 point) {
    const glm::vec4 projected = toScreen * glm::vec4(point, 0, 1);
    // Dividing by w makes this hold for perspective transforms too.
    return Vector2(projected) / projected.w;
}

/// Where a text's box lands on the screen: its corner, and the steps for one unit along x and along y.
struct ScreenFrame {
    ScreenFrame(const Matrix& toScreen, Vector2 corner)
        : origin(Project(toScreen, corner)),
          right(Project(toScreen, corner + Vector2(1, 0)) - origin),
          up(Project(toScreen, corner + Vector2(0, 1)) - origin) {}

    float Scale() const { return std::max(glm::length(right), glm::length(up)); }
    // True when x runs right and y runs up at the same scale, within 0.2 percent; a rotated,
    // mirrored or stretched text fails.
    bool IsUpright() const {
        const float slack = 2e-3f * Scale();
        return glm::distance(right, {Scale(), 0}) < slack && glm::distance(up, {0, Scale()}) < slack;
    }

    Vector2 origin;
    Vector2 right;
    Vector2 up;
};

/// Adds the glyphs of a layout in a space whose unit is a pixel of the drawable.
struct GlyphWriter {
    template <class ColorOf>
    void Write(const GlyphLook& look, const ColorOf& colorOf) const {
        auto& cache = Engine::Current().Get<GlyphCache>();
        // Scales the raster size to the shown one: glyphs made at 128 for a text shown at 100 are
        // drawn at 0.78.
        const float zoom = isSnapped ? 1 : layout.FontSize() * pixelsPerUnit / look.em;
        for (const PlacedGlyph& placed : layout.Glyphs()) {
            // Spaces and line breaks have no shape; the layout has already counted their advance.
            if (placed.letter <= ' ')
                continue;
            const CachedGlyph& glyph = cache.Get(placed.letter, look);
            const Vector2 exact = placed.origin * pixelsPerUnit;
            const Vector2 at = isSnapped ? glm::round(exact) : exact;
            if (!glyph.rect.IsEmpty())
                list.AddQuad(glyph.region, Rect{at + glyph.rect.min * zoom, at + glyph.rect.max * zoom},
                             {colorOf(placed)});
        }
    }

    DrawList& list;
    const TextLayout& layout;
    float pixelsPerUnit;
    /// Whether the glyphs fall on whole pixels, which keeps them sharp.
    bool isSnapped;
};

} // namespace

void Text::Draw(DrawList& list, Color tint) const {
    const Color fill = color * tint;
    if (text_.empty() || fill.a <= 0)
        return;
    const Matrix toScreen = list.GetTransform();
    const ScreenFrame frame(toScreen, Box().min);
    const float pixelsPerUnit = frame.Scale() * list.PixelScale();
    const float shownEm = Layout().FontSize() * pixelsPerUnit;
    // Written as a negation so that NaN, which fails every comparison, is turned away as well.
    if (!(shownEm >= 1) || !std::isfinite(shownEm))
        return;
    rasterSize.Update(shownEm, Time::Frame());

    // Reads the `layout` member directly, which relies on the call to `Layout()` above having
    // brought it up to date.
    const GlyphWriter writer{list, layout, pixelsPerUnit, rasterSize.IsExact() && frame.IsUpright()};
    if (writer.isSnapped) {
        // Cancels the list's pixel scale, so that one unit is one pixel, and rounds the origin;
        // with the glyphs' own offsets rounded too, each texel meets one pixel.
        const Matrix toPixels = glm::scale(Matrix(1), Vector3(1 / list.PixelScale()));
        list.SetTransform(glm::translate(toPixels, {glm::round(frame.origin * list.PixelScale()), 0}));
    } else {
        list.SetTransform(glm::scale(glm::translate(toScreen, {Box().min, 0}), Vector3(1 / pixelsPerUnit)));
    }

    // All the outlines first, since each reaches under its neighbours.
    const float em = rasterSize.Em();
    if (style_.outline > 0 || style_.drop > 0) {
        const Color ink = style_.outlineColor.WithAlpha(style_.outlineColor.a * fill.a);
        // The outline is rounded to eighths of a pixel and the drop to whole ones, the same steps
        // that the cache key can tell apart.
        const GlyphLook look{em, std::round(style_.outline * em * 8) / 8, RoundToInt(style_.drop * em)};
        writer.Write(look, [&](const PlacedGlyph&) { return ink; });
    }
    writer.Write({em}, [&](const PlacedGlyph& glyph) {
        // A tagged letter replaces the text's own colour but still takes the tint, and its alpha
        // is multiplied by that of the fill, so it fades with the rest.
        return glyph.isTagged ? glyph.color * tint.WithAlpha(fill.a) : fill;
    });
    // The caller's transform is put back, since the list is shared with whatever is drawn next.
    list.SetTransform(toScreen);
}

} // namespace cog
