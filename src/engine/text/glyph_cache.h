#pragma once

#include "engine/graphics/glyph_page.h"
#include "engine/runtime/system.h"
#include "engine/text/font.h"

#include <deque>
#include <unordered_map>

namespace cog {

/// How a glyph is rasterised, in pixels. With an outline it is the whole shape behind the letter, drop
/// included.
struct GlyphLook {
    float em = 0;
    float outline = 0;
    int drop = 0;
};

struct CachedGlyph {
    TextureRegion region;
    /// In pixels from the start of the baseline; empty for a letter that shows nothing.
    Rect rect;
};

/// The glyphs that have been drawn, packed in rows on a few pages. When it outgrows its budget it starts
/// afresh, but only between frames, since the list being built refers to its pages.
class GlyphCache final : public System {
public:
    static constexpr std::size_t pageBudget = 2;

    const CachedGlyph& Get(char32_t letter, const GlyphLook& look);
    std::size_t GlyphCount() const { return glyphs.size(); }

    void OnStage(Stage stage) override;

private:
    CachedGlyph Store();
    /// Moves the cursor to where a block of this size fits.
    void MakeRoom(Vector2Int size);

    std::unordered_map<std::uint64_t, CachedGlyph> glyphs;
    std::deque<GlyphPage> pages;
    std::size_t page = 0;
    Vector2Int cursor{1};
    int rowHeight = 0;
    GlyphBitmap bitmap;
};

} // namespace cog
