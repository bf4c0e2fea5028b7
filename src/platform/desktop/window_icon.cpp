/*
 * Converts the sprite's texture, at the first baked scale, into an SDL surface and hands it to the
 * window as its icon.
 */
#include "platform/desktop/window_icon.h"

#include "engine/graphics/baked_format.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace cog {
namespace {

// Red is in the lowest byte. With alpha 128, a stored 64 becomes 64 * 255 / 128 = 127; alpha 0 is
// caught first, as it would divide by zero.
SDL_Color Unpremultiplied(std::uint32_t pixel) {
    const Uint8 alpha = pixel >> 24;
    const auto channel = [&](int shift) -> Uint8 {
        return alpha == 0 ? 0 : std::min((pixel >> shift & 255) * 255 / alpha, 255u);
    };
    return {channel(0), channel(8), channel(16), alpha};
}

void SetIcon(SDL_Window* window, const PixelPatch& patch) {
    std::vector<SDL_Color> pixels(patch.pixels.size());
    std::ranges::transform(patch.pixels, pixels.begin(), Unpremultiplied);
    // The surface borrows `pixels` without copying them, so the vector must outlive it. SDL keeps
    // its own copy of the icon, so both may go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), patch.size.x, patch.size.y, 32,
                                                              patch.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

void SetWindowIcon(SDL_Window* window, Sprite icon) {
    icon.Region().texture->SendAll(baked::scales.front(),
                                   [&](const PixelPatch& whole) { SetIcon(window, whole); });
}

} // namespace cog
