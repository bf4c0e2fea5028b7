/*
 * Checks the way from raw bytes to placed glyphs: decoding, colour tags, line breaks and shrinking
 * to fit. Several tests flatten a layout into a string with Lines and compare that. Box widths
 * that matter are measured with the layout's own Measure, so the expectations need no fixed glyph
 * widths.
 */
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace cog {
namespace {

/// The letters as laid out, with a bar where a new line starts.
std::u32string Lines(std::string_view text, const TextStyle& style = {}, Vector2 box = {100, 100}) {
    TextLayout layout;
    layout.Set(text, style, box);
    std::u32string lines;
    const PlacedGlyph* previous = nullptr;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        if (previous && previous->origin.y != glyph.origin.y)
            lines += '|';
        lines += glyph.letter;
        previous = &glyph;
    }
    return lines;
}

// Each byte that is not part of a valid sequence gives one mark, so a surrogate written in three
// bytes gives three. A letter after a cut sequence is kept, as the z after \xD1 shows.
TEST(TextLayoutTest, BrokenUtf8BecomesReplacementMarks) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aя€😀", U"aя€😀"},
        {"\x80z", U"\uFFFDz"},
        {"\xE2\x82", U"\uFFFD\uFFFD"},
        {"\xD1z", U"\uFFFDz"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF7\xBF\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, letters] : cases)
        EXPECT_EQ(Lines(bytes), letters);
}

TEST(TextLayoutTest, ColourTagsNestAndAnythingElseStaysAsWritten) {
    TextLayout layout;
    layout.Set("a<color=#102030>b<color=white>c</color>d</color>e", {}, {});
    const auto& glyphs = layout.Glyphs();
    // Tags take up no glyph, so five letters remain, and closing the inner tag brings back the
    // outer colour for "d".
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_FALSE(glyphs[0].isTagged || glyphs[4].isTagged);
    EXPECT_EQ(glyphs[2].color, colors::white);
    EXPECT_EQ(glyphs[3].color, Color::Hex(0x102030));

    // A closing tag without an opening one, a colour with too few digits and a tag that never ends
    // all stay as text.
    EXPECT_EQ(Lines("</color><color=#12><color=red"), U"</color><color=#12><color=red");
    EXPECT_EQ(Lines("<color=red>", {.readsTags = false}), U"<color=red>");
}

TEST(TextLayoutTest, LinesBreakAtSpacesAndOnlyThenInsideWords) {
    const TextStyle style{.size = 10, .wraps = true};
    const Vector2 box{TextLayout::Measure("00 00", style, 1000).x, 100};
    // The space at a break stays at the end of its line and may stick out of the box: "00 00 " is
    // kept whole in a box measured without the last space.
    EXPECT_EQ(Lines("00 00 000 00\n0", style, box), U"00 00 |000 |00\n|0");
    EXPECT_EQ(Lines("000000", style, box), U"0000|00");
    // A box with no width still takes one letter a line, so breaking always moves on.
    EXPECT_EQ(Lines("00", style, {0, 0}), U"0|0");
}

TEST(TextLayoutTest, TextShrinksJustEnoughToFitButNotBelowItsMinimum) {
    const TextStyle style{.size = 20, .minSize = 5, .alignment = align::right};
    const float width = TextLayout::Measure("Battle", style, 0).x;
    TextLayout layout;
    // At a tenth of the width the text would need size 2, but it stops at 5 and overflows. Being
    // aligned right, it still ends at the box's right edge and sticks out on the left.
    for (const auto& [share, size] : {std::pair{1.0f, 20}, {0.5f, 10}, {0.1f, 5}}) {
        layout.Set("Battle", style, {width * share, 30});
        EXPECT_NEAR(layout.FontSize(), size, 0.11);
        EXPECT_NEAR(layout.Bounds().max.x, width * share, 1e-3);
    }
}

} // namespace
} // namespace cog
