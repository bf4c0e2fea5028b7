/*
 * Holds the default look of text and derives the others from it. The adjusters work on a copy of
 * the whole object, so calls can be chained and the shared `font` constants stay unchanged.
 * Nothing reaches a text until ApplyTo writes the style and the colour to it.
 */
#include "scenes/theme/lettering.h"

#include "engine/graphics/sprite.h"

namespace cog::theme {

// `size` must not be 0, as the outline divides by it: size 10 gives 0.135, and size 20 gives 0.11.
Lettering::Lettering(float size)
    // Small letters get a relatively heavier outline, or it would vanish.
    : style{.size = size,
            .minSize = size * 0.4f,
            .letterSpacing = 0.025f,
            .outline = 0.085f + 0.5f / size,
            .drop = 0.075f,
            .outlineColor = palette::ink} {}

Lettering Lettering::Aligned(Vector2 alignment) const {
    Lettering changed = *this;
    changed.style.alignment = alignment;
    return changed;
}

Lettering Lettering::Wrapped() const {
    Lettering changed = *this;
    changed.style.wraps = true;
    return changed;
}

Lettering Lettering::Tinted(Color tint) const {
    Lettering changed = *this;
    changed.color = tint;
    return changed;
}

Lettering Lettering::Plain(Color tint) const {
    Lettering changed = Tinted(tint);
    changed.style.outline = changed.style.drop = changed.style.letterSpacing = 0;
    return changed;
}

Lettering Lettering::Verbatim() const {
    Lettering changed = *this;
    changed.style.readsTags = false;
    return changed;
}

Lettering Lettering::InWorldUnits() const {
    Lettering changed = *this;
    // Goes from canvas to world units by way of art units. A second call would convert again.
    changed.style.size *= artUnitsPerCanvasUnit / artUnitsPerWorldUnit;
    changed.style.minSize = 0;
    return changed;
}

void Lettering::ApplyTo(Text& text) const {
    text.SetStyle(style);
    text.color = color;
}

} // namespace cog::theme
