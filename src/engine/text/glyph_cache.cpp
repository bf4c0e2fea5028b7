/*
 * Rasterises each combination of letter and look on first request, packs it into a page and hands
 * out the stored region afterwards. Packing runs left to right in rows, with a cursor that only
 * moves forward, so single glyphs are never freed. Once a page beyond the budget is in use, the
 * next layout stage clears all pages and forgets the glyphs.
 */
#include "engine/text/glyph_cache.h"

#include <utility>

namespace cog {
namespace {

std::uint64_t KeyOf(char32_t letter, const GlyphLook& look) {
    const auto field = [](float value) { return static_cast<std::uint64_t>(value + 0.5f) & 0xFFF; };
    // The letter takes the low 24 bits, followed by 12 bits each for the em in half pixels, the
    // outline in eighths and the drop in whole pixels. An em of 24.5 is stored as 49.
    return letter | field(look.em * 2) << 24 | field(look.outline * 8) << 36 |
           field(static_cast<float>(look.drop)) << 48;
}

/// Smears the shape downwards by `drop` rows.
void AddDrop(GlyphBitmap& bitmap, int drop) {
    bitmap.size.y += drop;
    bitmap.corner.y -= drop;
    std::vector<std::uint8_t>& coverage = bitmap.coverage;
    const auto width = static_cast<std::size_t>(bitmap.size.x);
    coverage.resize(width * bitmap.size.y);
    // Each pass spreads the shape by one row. Running from the end keeps a pass from reading what
    // it has just written: with a drop of 2, a column 9, 0, 0 becomes 9, 9, 0 and then 9, 9, 9.
    for (int pass = 0; pass < drop; ++pass)
        for (std::size_t i = coverage.size(); i-- > width;)
            coverage[i] = std::max(coverage[i], coverage[i - width]);
}

} // namespace

const CachedGlyph& GlyphCache::Get(char32_t letter, const GlyphLook& look) {
    const auto [entry, isNew] = glyphs.try_emplace(KeyOf(letter, look));
    if (isNew) {
        Font::Shared().Rasterize(letter, look.em, look.outline, bitmap);
        AddDrop(bitmap, look.drop);
        entry->second = Store();
    }
    return entry->second;
}

CachedGlyph GlyphCache::Store() {
    // The 2 is a free pixel at either side. A blank or oversized glyph gives an empty entry, which
    // is cached too and so not rasterised again.
    if (bitmap.coverage.empty() || std::max(bitmap.size.x, bitmap.size.y) + 2 > GlyphPage::side)
        return {};
    MakeRoom(bitmap.size);
    const TextureRegion region =
        pages[page].Write(cursor, bitmap.size, bitmap.coverage.data(), bitmap.size.x);
    cursor.x += bitmap.size.x + 1;
    rowHeight = std::max(rowHeight, bitmap.size.y);
    return {region, {bitmap.corner, bitmap.corner + bitmap.size}};
}

void GlyphCache::MakeRoom(Vector2Int size) {
    // A full row moves the cursor below its tallest glyph, plus a pixel of gap, and resets the
    // height for the new row.
    if (cursor.x + size.x >= GlyphPage::side)
        cursor = {1, cursor.y + std::exchange(rowHeight, 0) + 1};
    if (cursor.y + size.y >= GlyphPage::side) {
        ++page;
        cursor = {1, 1};
        rowHeight = 0;
    }
    if (page == pages.size())
        pages.emplace_back();
}

void GlyphCache::OnStage(Stage stage) {
    if (stage != Stage::Layout || page < pageBudget)
        return;
    for (GlyphPage& each : pages)
        each.Clear();
    glyphs.clear();
    page = 0;
    cursor = {1, 1};
    rowHeight = 0;
}

} // namespace cog
