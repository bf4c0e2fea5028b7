#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cog {

/// A letter as coverage bytes, top row first.
struct GlyphBitmap {
    Vector2Int size;
    /// Its lower left corner, from the start of the baseline with y up.
    Vector2Int corner;
    std::vector<std::uint8_t> coverage;
};

/// The game's typeface, with a second one behind it for the letters that it lacks. Lengths are in ems.
class Font {
public:
    /// Loaded on first use and kept for the program's life. Throws when a font file is missing.
    static Font& Shared();

    static constexpr float capitalHeight = 0.73f;

    float Advance(char32_t letter);
    /// Draws a letter `em` pixels large, grown all round by `outline` pixels.
    void Rasterize(char32_t letter, float em, float outline, GlyphBitmap& bitmap);

private:
    struct Faces;

    Font();
    ~Font();

    std::unique_ptr<Faces> faces;
};

} // namespace cog
