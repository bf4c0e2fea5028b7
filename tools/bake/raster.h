#pragma once

#include "drawing.h"

#include <cstdint>

namespace cog::bake {

/// Premultiplied RGBA pixels, row by row from the top.
struct Raster {
    Raster(int width, int height) : width(width), height(height), pixels(width * height) {}

    /// The drawing stretched over its first copy. Throws when the SVG is malformed.
    static Raster Render(const Drawing& drawing);

    Raster Shrunk(int newWidth, int newHeight) const;
    /// With its edge pixels repeated outwards.
    Raster Padded(int padding) const;

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

} // namespace cog::bake
