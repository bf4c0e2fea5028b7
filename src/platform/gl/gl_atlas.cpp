/*
 * Keeps the textures in use packed in one square GL texture and works out where each lies. `Bind`
 * drives it: a new scale empties the atlas, then `Admit` packs and uploads what is lacking, and
 * `Reset` starts over, larger if need be, until everything fits. Coordinates are computed only
 * after that, because a reset moves textures. `origins` holds good only for the present packer,
 * side and scale, so `Reset` clears it.
 */
#include "platform/gl/gl_atlas.h"

#include "engine/graphics/baked_format.h"

#include <GLES3/gl3.h>
#include <stb_rect_pack.h>

#include <stdexcept>
#include <utility>

namespace cog {
namespace {

/// Room for eight screenfuls of art, and at the smallest scale for two glyph pages abreast with their
/// margins.
int FirstSide(float scale) {
    return static_cast<int>(4096 * scale) + 4 * baked::margin;
}

Texture::Sink UploadTo(Vector2Int origin) {
    // Two plain integers fit inside the function object, whereas a vector would put it on the heap.
    return [x = origin.x, y = origin.y](const PixelPatch& patch) {
        // A patch's place is relative to its texture, hence the sum. The upload goes to whichever
        // texture is bound, so the atlas must be bound when the sink runs.
        const Vector2Int at = Vector2Int(x, y) + patch.at;
        glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, patch.size.x, patch.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
    };
}

} // namespace

struct GlAtlas::Packer {
    // The context keeps pointers into `nodes` and into itself, so a packer must stay where it was
    // made. One node for each pixel of width lets stb place rectangles at any x.
    explicit Packer(int side) : nodes(side) { stbrp_init_target(&context, side, side, nodes.data(), side); }

    stbrp_context context{};
    std::vector<stbrp_node> nodes;
};

GlAtlas::GlAtlas() {
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // GL's default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlAtlas::~GlAtlas() {
    glDeleteTextures(1, &handle);
}

std::span<const Rect> GlAtlas::Bind(std::span<Texture* const> textures, float wantedScale) {
    glBindTexture(GL_TEXTURE_2D, handle);
    // `scale` starts at 0, so the first call with a real scale also makes the first packer, which
    // `Admit` needs.
    if (std::exchange(scale, wantedScale) != wantedScale)
        Reset(FirstSide(scale));
    // A first failure only empties the atlas, unless this frame alone would crowd it. Failing
    // again when empty adds a quarter, say from 4096 to 5120, until the textures fit or `Reset`
    // throws.
    for (bool wasEmptied = false; !Admit(textures); wasEmptied = true)
        Reset(wasEmptied || IsCrowdedBy(textures) ? side + side / 4 : side);

    places.clear();
    for (Texture* texture : textures) {
        const Vector2Int origin = *origins[texture->id];
        texture->SendChanges(UploadTo(origin));
        const Vector2 end = origin + texture->Size(scale);
        places.push_back({Vector2(origin) / float(side), end / float(side)});
    }
    return places;
}

void GlAtlas::Reset(int newSide) {
    GLint longest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longest);
    if (newSide > longest)
        throw std::runtime_error("the graphics driver's textures are too small for the game's art");
    // Storage is allocated anew only for a new size. Otherwise the old pixels stay, but with
    // `origins` cleared nothing refers to them.
    if (std::exchange(side, newSide) != newSide)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    packer = std::make_unique<Packer>(side);
    origins.clear();
}

bool GlAtlas::Admit(std::span<Texture* const> textures) {
    std::vector<stbrp_rect> newcomers;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const Texture& texture = *textures[i];
        if (texture.id >= origins.size())
            origins.resize(texture.id + 1);
        if (origins[texture.id])
            continue;
        // The margin goes on both sides: were it 2, a texture 100 wide would take 104, and its
        // origin would lie 2 in from the packed corner.
        const glm::vec<2, stbrp_coord> room = texture.Size(scale) + 2 * baked::margin;
        newcomers.push_back({.id = static_cast<int>(i), .w = room.x, .h = room.y});
    }
    if (newcomers.empty())
        return true;
    // On failure no origin has been recorded, though the packer may have used up room; `Bind`
    // therefore resets before it tries again.
    if (!stbrp_pack_rects(&packer->context, newcomers.data(), static_cast<int>(newcomers.size())))
        return false;

    for (const stbrp_rect& newcomer : newcomers) {
        Texture& texture = *textures[newcomer.id];
        const Vector2Int origin = Vector2Int(newcomer.x, newcomer.y) + baked::margin;
        texture.SendAll(scale, UploadTo(origin));
        origins[texture.id] = origin;
    }
    return true;
}

bool GlAtlas::IsCrowdedBy(std::span<Texture* const> textures) const {
    // With less room than this to spare, it would be full again within a few frames.
    constexpr float fullestShare = 0.75f;
    float area = 0;
    for (const Texture* texture : textures)
        area += texture->Size(scale).x * texture->Size(scale).y;
    // For a side of 4096 the limit is 12,582,912 pixels, margins not counted.
    return area > fullestShare * side * side;
}

} // namespace cog
