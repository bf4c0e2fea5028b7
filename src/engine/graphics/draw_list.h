#pragma once

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"

#include <array>
#include <vector>

namespace cog {

struct MeshList;

/// How an image is coloured.
struct Paint {
    /// Multiplies the image.
    Color color;
    /// From 0 to 1: how far the image is turned into its white silhouette before the colour is applied.
    float flash = 0;
    /// Adds light to what is behind it instead of covering it.
    bool isAdditive = false;
};

/// Which part of an image shows.
struct Fill {
    /// From the left, from the bottom, or clockwise from twelve o'clock about the centre.
    enum class Method { Horizontal, Vertical, Radial };

    Method method = Method::Radial;
    float amount = 1;
    /// From the right, from the top, or anticlockwise.
    bool isReversed = false;
};

/// A corner of a free quad.
struct QuadCorner {
    Vector3 position;
    /// Within the image, from (0, 0) at its bottom left to (1, 1) at its top right.
    Vector2 uv;
    /// Multiplies the paint's colour.
    Color color;
};

/// A corner as the renderer takes it.
struct DrawVertex {
    /// In screen pixels, with y up.
    Vector2 position;
    /// Across its texture.
    Vector2 uv;
    /// Premultiplied.
    std::array<std::uint8_t, 4> color;
    /// An index into `DrawList::Textures`.
    std::uint16_t texture;
    /// Out of 255.
    std::uint16_t flash;
};

/// One frame's picture: textured quads in screen pixels, back to front. Clipping and filling cut the quads
/// themselves, so any list is a single batch for the simplest of shaders, and hidden parts cost no fill.
class DrawList {
public:
    /// Empties the list, keeping its memory, and resets the transform and the clip.
    void Begin(Vector2 screenSize, float pixelScale = 1);

    Vector2 ScreenSize() const { return screenSize; }
    /// Pixels of the drawable per pixel of the logical screen, for those who rasterise to size.
    float PixelScale() const { return pixelScale; }

    /// Takes the positions of what is added from now on to screen pixels. It may be a projection.
    void SetTransform(const Matrix& localToScreen) { transform = localToScreen; }
    const Matrix& GetTransform() const { return transform; }

    /// Cuts what is added from now on to a rectangle in screen pixels.
    void SetClip(const Rect& screenRect) { clip = screenRect.Intersection({{}, screenSize}); }
    void ClearClip() { clip = {{}, screenSize}; }
    const Rect& Clip() const { return clip; }

    /// An image, such as a glyph, stretched over `rect`.
    void AddQuad(const TextureRegion& region, const Rect& rect, const Paint& paint = {});
    /// A convex quad whose corners go round in either direction.
    void AddQuad(const TextureRegion& region, const std::array<QuadCorner, 4>& corners,
                 const Paint& paint = {});
    /// A sprite stretched over `rect`.
    void AddSprite(Sprite sprite, const Rect& rect, const Paint& paint = {}, const Fill& fill = {});
    /// A sprite whose borders keep their size, at `unitsPerArtUnit`, and shrink only when `rect` is too small
    /// for them. One without borders is simply stretched.
    void AddSlicedSprite(Sprite sprite, const Rect& rect, float unitsPerArtUnit, const Paint& paint = {},
                         const Fill& fill = {});

    /// The copy of a sprite that suits being shown at `unitsPerArtUnit` near `position`.
    const TextureRegion& RegionFor(Sprite sprite, float unitsPerArtUnit, Vector3 position = {}) const;

    /// Four to a quad.
    std::span<const DrawVertex> Vertices() const { return std::span(vertices).first(used); }
    std::span<Texture* const> Textures() const { return textures; }

    /// What the screen is cleared to.
    Color background = colors::black;
    /// Drawn behind the quads; null in a picture without meshes.
    const MeshList* meshes = nullptr;

private:
    /// Adds as much of `quad`, which is a part of `whole`, as the fill shows.
    void AddFilled(const TextureRegion& region, const std::array<QuadCorner, 4>& quad, const Rect& whole,
                   const Paint& paint, const Fill& fill);
    void AddPolygon(const TextureRegion& region, std::span<const QuadCorner> corners, const Paint& paint);
    /// Stores a convex polygon that is in screen pixels and inside the clip.
    void Emit(const TextureRegion& region, std::span<const QuadCorner> corners, const Paint& paint);
    std::uint16_t IndexOf(Texture& texture) {
        return texture.listedAt < textures.size() && textures[texture.listedAt] == &texture ? texture.listedAt
                                                                                            : List(texture);
    }
    /// Adds a texture that is not listed yet.
    std::uint16_t List(Texture& texture);

    Vector2 screenSize;
    float pixelScale = 1;
    Matrix transform{1};
    Rect clip;
    /// Only the first `used` are this frame's; the rest is room kept from earlier frames.
    std::vector<DrawVertex> vertices;
    std::size_t used = 0;
    std::vector<Texture*> textures;
    /// The polygon being added, as many corners as a `Polygon` may have.
    std::array<QuadCorner, 10> projected;
};

} // namespace cog
