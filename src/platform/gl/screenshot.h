#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <filesystem>
#include <vector>

namespace cog {

/// The pixels of a drawn frame.
class Screenshot {
public:
    /// Copies them from the bound framebuffer.
    explicit Screenshot(Vector2Int size);

    Vector2Int Size() const { return size; }
    /// The colour of a pixel, with y up. Throws when it is outside.
    Color At(Vector2Int pixel) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    Vector2Int size;
    /// RGBA, row by row from the bottom.
    std::vector<std::uint8_t> bytes;
};

} // namespace cog
