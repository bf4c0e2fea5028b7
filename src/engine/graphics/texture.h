#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <functional>
#include <span>

namespace cog {

/// A block of premultiplied RGBA pixels, row by row from the top, and where its top left goes on a texture.
struct PixelPatch {
    Vector2Int at;
    Vector2Int size;
    std::span<const std::uint32_t> pixels;
};

/// Pixels that quads are drawn from. A renderer asks only for those that a frame uses, and may forget them
/// again. Its `scale` is one of `baked::scales`.
class Texture {
public:
    using Sink = std::function<void(const PixelPatch&)>;

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    virtual Vector2Int Size(float scale) const = 0;
    /// Hands over all its pixels. They may reach `baked::margin` beyond each edge.
    virtual void SendAll(float scale, const Sink& sink) = 0;
    /// Hands over what has changed since the last of these two calls.
    virtual void SendChanges(const Sink&) {}

    /// Counts up from 0. Unlike its address, it is never shared with a texture that has ended.
    const std::uint32_t id = count++;

private:
    friend class DrawList;

    static inline std::uint32_t count = 0;
    /// Its index in the draw list that used it last, which saves that list a search.
    std::uint16_t listedAt = 0;
};

/// One image on a texture. `uv` runs from 0 to 1 across the texture, from its top left.
struct TextureRegion {
    Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}};
};

} // namespace cog
