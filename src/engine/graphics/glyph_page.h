#pragma once

#include "engine/graphics/texture.h"

#include <vector>

namespace cog {

/// A page of coverage that is filled while the game runs. Its images are white, and take their colour from
/// the paint. It may be written to at any time, also while a draw list is being built.
class GlyphPage final : public Texture {
public:
    static constexpr int side = 1024;

    /// Copies a block of coverage, whose rows lie `pitch` bytes apart, with its top left at `at`. The caller
    /// leaves a pixel free round each block.
    TextureRegion Write(Vector2Int at, Vector2Int size, const std::uint8_t* rows, int pitch);
    void Clear();

    Vector2Int Size(float) const override { return Vector2Int(side); }
    void SendAll(float scale, const Sink& sink) override;
    void SendChanges(const Sink& sink) override;

private:
    std::vector<std::uint8_t> coverage = std::vector<std::uint8_t>(side * side);
    /// The rows that the renderer has not seen: from the first up to the second.
    int dirtyTop = side;
    int dirtyBottom = 0;
};

} // namespace cog
