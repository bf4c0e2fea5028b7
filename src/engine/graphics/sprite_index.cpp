/*
 * Reads the list of sprites once, a line for each, and gives every copy of a sprite a texture that
 * loads its pixels only when a renderer asks. The index is filled in its constructor and constant
 * from then on, so the entries that handles point to never move or change.
 */
#include "engine/graphics/sprite_index.h"

#include "engine/graphics/baked_format.h"
#include "engine/runtime/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace cog {
namespace {

/// One copy of a sprite. It is read from its file each time it is asked for, so only the renderer holds it.
class BakedTexture final : public Texture {
public:
    BakedTexture(std::string_view name, std::size_t copy, Vector2Int fullSize)
        : name(name), copy(copy), fullSize(fullSize) {}

    Vector2Int Size(float scale) const override { return Vector2(fullSize) * scale; }

    void SendAll(float scale, const Sink& sink) override {
        const Vector2Int size = Size(scale) + 2 * baked::margin;
        std::vector<std::uint32_t> pixels(size.x * size.y);
        const std::filesystem::path path = AssetPath(fmt::format("sprites/{}.pixels", name));
        std::ifstream file(path, std::ios::binary);
        const std::size_t scaleIndex = std::ranges::find(baked::scales, scale) - baked::scales.begin();
        // A file holds all scales of copy 0, then all of copy 1: if there were three scales, copy
        // 1 at the second would be image 4.
        if (!baked::ReadImage(file, copy * baked::scales.size() + scaleIndex, pixels))
            throw std::runtime_error(fmt::format("the asset {} is damaged", path.string()));
        // Starts one margin before the origin, so the picture's own top left stays at (0, 0).
        sink({Vector2Int(-baked::margin), size, pixels});
    }

private:
    // A view of the name in the entry, which the map never moves.
    std::string_view name;
    std::size_t copy;
    Vector2Int fullSize;
};

} // namespace

const SpriteIndex& SpriteIndex::Get() {
    static const SpriteIndex index;
    return index;
}

const SpriteEntry* SpriteIndex::Find(std::string_view name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

SpriteIndex::SpriteIndex() {
    std::istringstream index(ReadAsset("sprites/index.txt"));
    for (std::string line; std::getline(index, line);)
        ReadEntry(line);
}

void SpriteIndex::ReadEntry(const std::string& line) {
    std::istringstream fields(line);
    std::string name;
    fields >> name;
    SpriteEntry& entry = entries[name];
    entry.name = name;
    fields >> entry.size.x >> entry.size.y >> entry.pivot.x >> entry.pivot.y;
    fields >> entry.borders.left >> entry.borders.top >> entry.borders.right >> entry.borders.bottom;
    // Each pair of numbers is one more copy. An earlier field that cannot be read fails the
    // stream, so no pair follows and the check below catches it.
    for (Vector2Int size; fields >> size.x >> size.y;) {
        textures.push_back(std::make_unique<BakedTexture>(entry.name, entry.copies.size(), size));
        entry.copies.push_back({textures.back().get()});
    }
    if (entry.copies.empty())
        throw std::runtime_error("the asset sprites/index.txt is damaged");
}

} // namespace cog
