#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/graphics/sprite.h"

#include <memory>
#include <vector>

namespace cog {

/// What a surface looks like.
struct MaterialLook {
    /// Multiplies the texture. Its alpha counts only when `isTransparent`.
    Color color;
    /// None for a plain colour. It repeats `tiling` times over texture coordinates from 0 to 1.
    Sprite texture;
    Vector2 tiling{1};
    bool isLit = true;
    /// Blended over the opaque surfaces, far ones first.
    bool isTransparent = false;
};

/// A look that renderers can share and tweens can have as their target.
class Material : public Tracked, public MaterialLook {
public:
    explicit Material(const MaterialLook& look) : MaterialLook(look) {}
};

using SharedMaterial = std::shared_ptr<Material>;
/// One for each submesh.
using MaterialList = std::vector<SharedMaterial>;

inline SharedMaterial MakeMaterial(const MaterialLook& look = {}) {
    return std::make_shared<Material>(look);
}

inline SharedMaterial MakeMaterial(Color color) {
    return MakeMaterial(MaterialLook{.color = color});
}

} // namespace cog
