#pragma once

#include <cstdint>

namespace cog {

/// Chooses the size at which one text's glyphs are rasterised: exactly as shown while the text keeps its
/// size, and one of a few coarse steps while it grows or shrinks, so that a tween does not flood the glyph
/// cache.
class RasterSize {
public:
    /// Call once in each frame that draws the text, with its em in pixels of the drawable.
    void Update(float shownEm, std::int64_t frame);

    float Em() const { return em; }
    /// Whether the glyphs are to be shown pixel for pixel.
    bool IsExact() const { return isExact; }

private:
    float em = 0;
    bool isExact = false;
    float lastShownEm = 0;
    std::int64_t lastFrame = -2;
};

} // namespace cog
