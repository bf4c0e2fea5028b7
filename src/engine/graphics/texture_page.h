#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <functional>
#include <span>

namespace cog {

/// A block of premultiplied RGBA pixels, row by row from the top, and where its top left goes on a page.
struct PixelPatch {
    Vector2Int at;
    Vector2Int size;
    std::span<const std::uint32_t> pixels;
};

/// A square of images that quads are drawn from. A renderer asks for the pixels only of the pages that a
/// frame uses, and may forget them again.
class TexturePage {
public:
    using Sink = std::function<void(const PixelPatch&)>;

    TexturePage() = default;
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    virtual ~TexturePage() = default;

    /// The side in pixels, for a renderer whose pages hold `pageSide`; never more than that.
    virtual int Side(int pageSide) const { return pageSide; }
    /// Hands over everything on the page.
    virtual void SendAll(int pageSide, const Sink& sink) = 0;
    /// Hands over what has changed since the last of these two calls.
    virtual void SendChanges(const Sink&) {}

    /// Unlike its address, never shared with a page that has ended.
    const std::uint32_t id = ++lastId;

private:
    static inline std::uint32_t lastId = 0;
};

/// One image on a page. `uv` runs from 0 to 1 across the page, from its top left.
struct TextureRegion {
    TexturePage* page = nullptr;
    Rect uv;
};

} // namespace cog
