/*
 * Looks sprites up in the index and reads their properties from its entries. An empty handle reads
 * one shared blank entry, so no getter has to test for null.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/baked_format.h"
#include "engine/graphics/sprite_index.h"

#include <fmt/format.h>

#include <stdexcept>

namespace cog {

Sprite Sprite::Find(std::string_view name) {
    if (const SpriteEntry* found = SpriteIndex::Get().Find(name))
        return Sprite(found);
    throw std::out_of_range(fmt::format("there is no sprite \"{}\"", name));
}

bool Sprite::Exists(std::string_view name) {
    return SpriteIndex::Get().Find(name) != nullptr;
}

Sprite Sprite::White() {
    static const Sprite white = Find(baked::whiteName);
    return white;
}

std::string_view Sprite::Name() const {
    return Entry().name;
}

Vector2 Sprite::Size() const {
    return Entry().size;
}

Vector2 Sprite::Pivot() const {
    return Entry().pivot;
}

SliceBorders Sprite::Borders() const {
    return Entry().borders;
}

const TextureRegion& Sprite::Region(float zoom) const {
    // A little above a half: slight enlargement is less visible than the shimmer of skipped pixels.
    constexpr float halvingZoom = 0.56f;
    const std::vector<TextureRegion>& copies = Entry().copies;
    std::size_t copy = 0;
    // Each step takes the next copy, half the size, and so doubles the zoom it is shown at: 0.25
    // goes to 0.5 and then 1, which picks copy 2. The last copy serves for anything smaller.
    for (; zoom < halvingZoom && copy + 1 < copies.size(); zoom *= 2)
        ++copy;
    return copies[copy];
}

const SpriteEntry& Sprite::Nothing() {
    // One region with no texture, since Region expects at least one copy.
    static const SpriteEntry nothing{.pivot = Vector2(0.5f), .copies = {TextureRegion{}}};
    return nothing;
}

} // namespace cog
