/*
 * Turns a string into a flat list of letters, each with its advance and colour. At every position
 * a tag is tried first, and one letter is decoded only when no tag could be read. The open tags
 * form a small stack, and the colour on top of it goes to the letters that follow.
 */
#include "engine/text/markup.h"

#include "engine/text/font.h"
#include "engine/text/utf8.h"

#include <array>
#include <charconv>

namespace cog {
namespace {

constexpr std::string_view opening = "<color=";
constexpr std::string_view closing = "</color>";

/// Bright enough to be read inside a dark outline.
constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"white", colors::white},         {"black", colors::black},         {"red", Color::Hex(0xFF5A52)},
    {"green", Color::Hex(0x7CE84A)},  {"blue", Color::Hex(0x58AEFF)},   {"yellow", Color::Hex(0xFFD83D)},
    {"orange", Color::Hex(0xFF9F2E)}, {"purple", Color::Hex(0xB583FF)},
};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : namedColors)
        if (value == name)
            return color;
    // Besides the names, only `#RRGGBB` and `#RRGGBBAA` are accepted, hence a length of 7 or 9.
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* last = value.data() + value.size();
    // Parsing stops at the first character that is not a hex digit, so anything short of the end
    // means a malformed value.
    if (std::from_chars(value.data() + 1, last, bits, 16).ptr != last)
        return std::nullopt;
    // With eight digits the last two are the alpha: `#FF000080` gives the colour FF0000 and an
    // alpha of 128 / 255, about 0.5.
    return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8).WithAlpha(float(bits & 0xFF) / 255);
}

/// The colour tags that are open. Beyond a depth of eight, the innermost ones share a colour.
class OpenTags {
public:
    /// Removes a tag from the start of `text`, if there is one.
    bool Take(std::string_view& text) {
        // A closing tag counts only while a tag is open; a stray one is left in the text.
        if (depth > 0 && text.starts_with(closing)) {
            --depth;
            text.remove_prefix(closing.size());
            return true;
        }
        const std::size_t end = text.starts_with(opening) ? text.find('>') : text.npos;
        if (end == text.npos)
            return false;
        const std::optional<Color> color = ParseColor(text.substr(opening.size(), end - opening.size()));
        if (!color)
            return false;
        // The depth grows before the colour is written, so that the new tag fills its own slot and
        // the one outside it keeps its colour for when this tag closes.
        ++depth;
        Innermost() = *color;
        text.remove_prefix(end + 1);
        return true;
    }

    bool IsInside() const { return depth > 0; }
    // Slot 0 is the colour outside all tags. Depths 1 to 8 have slots of their own, and anything
    // deeper uses slot 8.
    Color& Innermost() { return stack[std::min(depth, stack.size() - 1)]; }

private:
    std::array<Color, 9> stack;
    std::size_t depth = 0;
};

} // namespace

void ReadLetters(std::string_view text, const TextStyle& style, std::vector<PlacedGlyph>& glyphs) {
    glyphs.clear();
    OpenTags tags;
    while (!text.empty()) {
        if (style.readsTags && tags.Take(text))
            continue;
        const char32_t letter = TakeLetter(text);
        // Control characters are dropped, except the line break, which stays with no advance
        // because the layout splits lines at it.
        if (letter < ' ' && letter != '\n')
            continue;
        const float advance = letter == '\n' ? 0 : Font::Shared().Advance(letter) + style.letterSpacing;
        glyphs.push_back({letter, {}, advance, tags.Innermost(), tags.IsInside()});
    }
}

} // namespace cog
