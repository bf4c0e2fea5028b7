#pragma once

#include "engine/graphics/sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cog {

/// What the index says of one sprite.
struct SpriteEntry {
    std::string name;
    Vector2 size;
    Vector2 pivot;
    SliceBorders borders;
    /// Each half the size of the one before. Choosing one per quad does the work of mipmaps without their
    /// cost per pixel.
    std::vector<TextureRegion> copies;
};

/// The list of the baked sprites, read on first use. Pixels stay on disk until a renderer asks for them.
class SpriteIndex {
public:
    /// Throws when the index is missing or damaged.
    static const SpriteIndex& Get();

    /// Null when there is no such sprite.
    const SpriteEntry* Find(std::string_view name) const;

private:
    SpriteIndex();

    void ReadEntry(const std::string& line);

    std::map<std::string, SpriteEntry, std::less<>> entries;
    std::vector<std::unique_ptr<Texture>> textures;
};

} // namespace cog
