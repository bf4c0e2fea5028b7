#pragma once

#include "engine/graphics/texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace cog {

/// Packs textures into a single GL texture as they are first drawn, which makes any frame one batch and keeps
/// in memory only what has been on screen. When it is full it starts again with what the frame needs.
class GlAtlas {
public:
    GlAtlas();
    ~GlAtlas();
    GlAtlas(const GlAtlas&) = delete;
    GlAtlas& operator=(const GlAtlas&) = delete;

    /// Binds the atlas with these textures up to date in it, and gives the texture coordinates of each.
    std::span<const Rect> Bind(std::span<Texture* const> textures, float wantedScale);

private:
    struct Packer;

    /// Empties the atlas and gives it this size. Throws when the driver has no texture that large.
    void Reset(int newSide);
    /// Loads those that it lacks; false when there is no room for them.
    bool Admit(std::span<Texture* const> textures);
    bool IsCrowdedBy(std::span<Texture* const> textures) const;

    unsigned handle = 0;
    float scale = 0;
    int side = 0;
    std::unique_ptr<Packer> packer;
    /// The top left of each texture in the atlas, by its id.
    std::vector<std::optional<Vector2Int>> origins;
    std::vector<Rect> places;
};

} // namespace cog
