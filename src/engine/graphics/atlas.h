#pragma once

#include "engine/graphics/sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cog {

/// What the index says of one sprite.
struct AtlasEntry {
    std::string name;
    Vector2 size;
    Vector2 pivot;
    SliceBorders borders;
    /// Each half the size of the one before. Choosing one per quad does the work of mipmaps without their
    /// cost per pixel.
    std::vector<TextureRegion> copies;
};

/// The index of the baked sprites, read on first use. Pixels stay on disk until a renderer asks for a page.
class Atlas {
public:
    /// Throws when the index is missing or damaged.
    static const Atlas& Get();

    /// Null when there is no such sprite.
    const AtlasEntry* Find(std::string_view name) const;

private:
    Atlas();

    void ReadEntry(const std::string& line);
    TexturePage& Page(int number);

    std::map<std::string, AtlasEntry, std::less<>> entries;
    std::map<int, std::unique_ptr<TexturePage>> pages;
};

} // namespace cog
