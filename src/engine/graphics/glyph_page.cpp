/*
 * Keeps a page as one byte per pixel and hands it on as white premultiplied pixels. Writing and
 * clearing only note which rows are dirty; sending works through those rows in bands and then
 * marks none as dirty. SendAll does the same with every row marked.
 */
#include "engine/graphics/glyph_page.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace cog {

TextureRegion GlyphPage::Write(Vector2Int at, Vector2Int size, const std::uint8_t* rows, int pitch) {
    const Vector2Int end = at + size;
    if (at.x < 0 || at.y < 0 || end.x > side || end.y > side)
        throw std::out_of_range("a glyph lies outside its page");
    for (int row = 0; row < size.y; ++row)
        std::copy_n(rows + row * pitch, size.x, coverage.begin() + (at.y + row) * side + at.x);
    dirtyTop = std::min(dirtyTop, at.y);
    dirtyBottom = std::max(dirtyBottom, end.y);
    return {this, {Vector2(at) / float(side), Vector2(end) / float(side)}};
}

void GlyphPage::Clear() {
    std::ranges::fill(coverage, 0);
    dirtyTop = 0;
    dirtyBottom = side;
}

void GlyphPage::SendAll(float, const Sink& sink) {
    dirtyTop = 0;
    dirtyBottom = side;
    SendChanges(sink);
}

void GlyphPage::SendChanges(const Sink& sink) {
    constexpr int bandRows = 16;
    std::array<std::uint32_t, side * bandRows> band;
    for (int top = dirtyTop; top < dirtyBottom; top += bandRows) {
        const int rows = std::min(bandRows, dirtyBottom - top);
        const auto source = std::span(coverage).subspan(top * side, rows * side);
        // A coverage of 0x80 becomes 0x80808080: white with its alpha already multiplied in.
        std::ranges::transform(source, band.begin(), [](std::uint8_t value) { return value * 0x01010101u; });
        sink({{0, top}, {side, rows}, std::span(band).first(source.size())});
    }
    // An inside-out range, so that the min and max of the next Write take its block's rows as they
    // are.
    dirtyTop = side;
    dirtyBottom = 0;
}

} // namespace cog
