#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/markup.h"

#include <limits>
#include <span>

namespace cog {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
/// In ems; lets a text fit a box that was sized to it, in spite of rounding.
constexpr float tolerance = 1e-3f;

/// The first line of a run of letters: how many it takes, and its width in ems without trailing spaces.
struct Line {
    std::size_t count = 0;
    float width = 0;
    bool splitsWord = false;
};

Line FirstLine(std::span<const PlacedGlyph> letters, float room) {
    Line line;
    Line atLastSpace;
    float pen = 0;
    for (const PlacedGlyph& glyph : letters) {
        if (glyph.letter == '\n')
            return {line.count + 1, line.width};
        pen += glyph.advance;
        if (glyph.letter == ' ')
            atLastSpace = {line.count + 1, line.width};
        else if (pen > room + tolerance && line.count > 0)
            return atLastSpace.count > 0 ? atLastSpace : Line{line.count, line.width, true};
        else
            line.width = pen;
        ++line.count;
    }
    return line;
}

/// All the lines together, in ems.
struct Block {
    Vector2 size;
    bool splitsWord = false;
};

/// The width, in ems, at which lines break. The outline needs its share at both ends.
float Room(const TextStyle& style, float width, float em) {
    return style.wraps ? width / em - 2 * style.outline : unlimited;
}

Block BlockOf(std::span<const PlacedGlyph> letters, const TextStyle& style, float room) {
    Block block;
    while (!letters.empty()) {
        const Line line = FirstLine(letters, room);
        block.size = {std::max(block.size.x, line.width + 2 * style.outline),
                      block.size.y + style.lineHeight};
        block.splitsWord |= line.splitsWord;
        letters = letters.subspan(line.count);
    }
    return block;
}

float LargestFittingSize(std::span<const PlacedGlyph> letters, const TextStyle& style, Vector2 box) {
    const auto fits = [&](float em) {
        const Block block = BlockOf(letters, style, Room(style, box.x, em));
        // The leading above the first line and below the last may stick out.
        const Vector2 needed = (block.size - Vector2(0, style.lineHeight - 1) - tolerance) * em;
        return !block.splitsWord && needed.x <= box.x && needed.y <= box.y;
    };
    if (style.minSize <= 0 || style.minSize >= style.size || fits(style.size))
        return style.size;
    float fitting = style.minSize;
    for (float tooLarge = style.size; tooLarge - fitting > style.size / 200;) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

} // namespace

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    static std::vector<PlacedGlyph> letters;
    ReadLetters(text, style, letters);
    return BlockOf(letters, style, Room(style, width, style.size)).size * style.size;
}

void TextLayout::Set(std::string_view text, const TextStyle& style, Vector2 box) {
    ReadLetters(text, style, glyphs);
    const float em = fontSize = LargestFittingSize(glyphs, style, box);
    const float room = Room(style, box.x, em);
    const float pitch = style.lineHeight * em;
    const Vector2 size = glm::max(BlockOf(glyphs, style, room).size * em, Vector2(0, pitch));
    bounds.min = (box - size) * style.alignment;
    bounds.max = bounds.min + size;

    end = {bounds.min.x, bounds.max.y - pitch / 2};
    float middle = end.y;
    for (std::span<PlacedGlyph> rest = glyphs; !rest.empty(); middle -= pitch) {
        const Line line = FirstLine(rest, room);
        const float slack = box.x - (line.width + 2 * style.outline) * em;
        end = {slack * style.alignment.x + (style.outline + style.letterSpacing / 2) * em, middle};
        for (PlacedGlyph& glyph : rest.first(line.count)) {
            // Capitals and digits sit in the middle of the line, which is what looks centred on a button.
            glyph.origin = {end.x, middle - Font::capitalHeight * em / 2};
            end.x += glyph.advance * em;
        }
        rest = rest.subspan(line.count);
    }
}

} // namespace cog
