/*
 * Draws into a hidden window on SDL's offscreen driver. The members are built in the order video,
 * window, renderer and destroyed in reverse, so the driver outlives all that depends on it.
 */
#include "platform/gl/offscreen_renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace cog {

OffscreenRenderer::Video::Video() {
    // SDL would otherwise turn an interrupt into an event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") != 0)
        throw std::runtime_error(fmt::format("cannot draw without a display: {}", SDL_GetError()));
}

OffscreenRenderer::Video::~Video() {
    SDL_VideoQuit();
}

OffscreenRenderer::OffscreenRenderer(Vector2Int size) : size(size), window("", size, SDL_WINDOW_HIDDEN) {}

void OffscreenRenderer::Draw(const DrawList& list) {
    renderer.Draw(list, size);
    glFinish();
}

Screenshot OffscreenRenderer::Capture() {
    // This reads the bound framebuffer, so it has to follow the drawing directly.
    renderer.DrawFrame(size);
    return Screenshot(size);
}

} // namespace cog
