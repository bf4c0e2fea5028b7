#pragma once

#include "engine/graphics/texture.h"

#include <string_view>

namespace cog {

struct SpriteEntry;

/// Art is measured in the pixels of a screen 1080 wide.
inline constexpr float artScreenWidth = 1080;
inline constexpr float artUnitsPerCanvasUnit = 3;
inline constexpr float artUnitsPerWorldUnit = 36;

/// The margins of a nine-sliced sprite that keep their size when it is stretched.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SliceBorders&) const = default;
};

/// A handle to a baked picture; empty by default. It is free to copy, stays valid for the whole run and loads
/// no pixels. An empty sprite has no name and no size, and draws nothing.
class Sprite {
public:
    Sprite() = default;

    /// The sprite baked from `assets/art/<name>.svg`, such as "cells/tree". Throws when there is none.
    static Sprite Find(std::string_view name);
    static bool Exists(std::string_view name);
    /// A plain white square, one world unit across.
    static Sprite White();

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const;
    /// In art units.
    Vector2 Size() const;
    Vector2 CanvasSize() const { return Size() / artUnitsPerCanvasUnit; }
    Vector2 WorldSize() const { return Size() / artUnitsPerWorldUnit; }
    /// The point it stands on and turns about, from (0, 0) at the bottom left to (1, 1) at the top right.
    Vector2 Pivot() const;
    /// In art units; all 0 unless it is nine-sliced.
    SliceBorders Borders() const;
    bool IsSliced() const { return Borders() != SliceBorders{}; }

    /// The copy of its pixels that suits being shown at `zoom` times its own size.
    const TextureRegion& Region(float zoom = 1) const;

private:
    explicit Sprite(const SpriteEntry* entry) : entry(entry) {}

    /// Kept inline, since drawing asks for it several times a sprite.
    const SpriteEntry& Entry() const { return entry ? *entry : Nothing(); }
    static const SpriteEntry& Nothing();

    const SpriteEntry* entry = nullptr;
};

} // namespace cog
