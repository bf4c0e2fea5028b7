#pragma once

#include "engine/graphics/texture_page.h"

#include <vector>

namespace cog {

/// Holds the pages in use as the layers of one array texture, which is what lets a frame be a single batch.
/// It has little more room than the fullest frame so far needed, and reuses the layer that has been idle
/// longest.
class PageCache {
public:
    /// A page's layer, and the fraction of the layer's side that it covers.
    struct Slot {
        float layer;
        float scale;
    };

    PageCache() = default;
    ~PageCache();
    PageCache(const PageCache&) = delete;
    PageCache& operator=(const PageCache&) = delete;

    /// Binds the texture with these pages up to date in it, and says where each one is.
    std::span<const Slot> Bind(std::span<TexturePage* const> pages, int pageSide);

private:
    struct Layer {
        std::uint32_t pageId = 0;
        std::uint64_t lastUse = 0;
    };

    void Allocate(std::size_t layerCount, int pageSide);
    int Update(TexturePage& page);

    unsigned texture = 0;
    int side = 0;
    std::uint64_t frame = 0;
    std::vector<Layer> layers;
    std::vector<Slot> slots;
};

} // namespace cog
