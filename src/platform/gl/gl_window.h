#pragma once

#include "engine/core/math.h"

#include <cstdint>

struct SDL_Window;

namespace cog {

/// An SDL window whose OpenGL ES 3.0 context is current. SDL's video must be running for as long as it lives.
class GlWindow {
public:
    /// `flags` are SDL's window flags. Throws when the window or the context cannot be had.
    GlWindow(const char* title, Vector2Int size, std::uint32_t flags);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* Handle() const { return window; }
    /// In real pixels, of which a dense display has more than the window's size says.
    Vector2Int DrawableSize() const;

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace cog
