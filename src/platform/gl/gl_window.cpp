/*
 * Opens an SDL window with an OpenGL ES 3.0 context, and closes both together.
 */
#include "platform/gl/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace cog {

GlWindow::GlWindow(const char* title, Vector2Int size, std::uint32_t flags) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context)
        return;
    // The message is taken before the window is destroyed, since later SDL calls may replace it.
    // The destructor will not run after the throw, so the window is closed here.
    const std::runtime_error error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    if (window)
        SDL_DestroyWindow(window);
    throw error;
}

GlWindow::~GlWindow() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

Vector2Int GlWindow::DrawableSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

} // namespace cog
