#pragma once

#include "engine/text/text_style.h"

#include <string_view>
#include <vector>

namespace cog {

/// A letter and where it stands.
struct PlacedGlyph {
    char32_t letter = 0;
    /// The start of its baseline, from the box's lower left corner.
    Vector2 origin;
    /// How far the pen moves over it, in ems.
    float advance = 0;
    /// The colour of the tag around it, if `isTagged`.
    Color color;
    bool isTagged = false;
};

/// A string broken into lines and placed in a box. Setting it again reuses its memory.
class TextLayout {
public:
    /// The room that `text` takes at the style's full size, wrapping (if it does) at `width`.
    static Vector2 Measure(std::string_view text, const TextStyle& style, float width);

    void Set(std::string_view text, const TextStyle& style, Vector2 box);

    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }
    /// The em that the text was set in, after any shrinking.
    float FontSize() const { return fontSize; }
    /// What the lines cover, from the box's lower left corner.
    const Rect& Bounds() const { return bounds; }
    /// The middle of the last line at its end: where a caret goes.
    Vector2 End() const { return end; }

private:
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;
    Rect bounds;
    Vector2 end;
};

} // namespace cog
