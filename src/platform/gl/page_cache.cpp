#include "platform/gl/page_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace cog {

PageCache::~PageCache() {
    glDeleteTextures(1, &texture);
}

std::span<const PageCache::Slot> PageCache::Bind(std::span<TexturePage* const> pages, int pageSide) {
    // Growing loads every page anew, and pages that come and go should not push each other out.
    constexpr std::size_t spareLayers = 2;
    if (pages.size() > layers.size() || pageSide != side)
        Allocate(pages.size() + spareLayers, pageSide);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);

    // All that stay are marked first, so that no newcomer takes the layer of one further down the list.
    ++frame;
    for (Layer& layer : layers)
        if (std::ranges::count(pages, layer.pageId, &TexturePage::id) > 0)
            layer.lastUse = frame;

    slots.clear();
    for (TexturePage* page : pages)
        slots.push_back({static_cast<float>(Update(*page)), static_cast<float>(page->Side(side)) / side});
    return slots;
}

void PageCache::Allocate(std::size_t layerCount, int pageSide) {
    side = pageSide;
    layers.assign(layerCount, {});
    // A driver frees a texture only once nothing draws from it, and two at a time would double the peak
    // memory.
    glDeleteTextures(1, &texture);
    glFinish();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, side, side, static_cast<GLsizei>(layerCount));
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

int PageCache::Update(TexturePage& page) {
    auto layer = std::ranges::find(layers, page.id, &Layer::pageId);
    const bool isLoaded = layer != layers.end();
    if (!isLoaded)
        layer = std::ranges::min_element(layers, {}, &Layer::lastUse);
    const int index = static_cast<int>(layer - layers.begin());

    const TexturePage::Sink upload = [index](const PixelPatch& patch) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, patch.at.x, patch.at.y, index, patch.size.x, patch.size.y, 1,
                        GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.data());
    };
    if (isLoaded)
        page.SendChanges(upload);
    else
        page.SendAll(side, upload);
    *layer = {page.id, frame};
    return index;
}

} // namespace cog
