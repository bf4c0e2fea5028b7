#include "platform/desktop/window.h"

#include "platform/desktop/window_icon.h"

#include <SDL.h>

#include <stdexcept>

namespace cog {
namespace {

/// Only those that show something: left to itself, SDL falls back on running unseen. Wayland's library prints
/// a complaint of its own when it is tried outside a login session.
const char* VisibleDrivers() {
    return SDL_getenv("XDG_RUNTIME_DIR") || SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland,kmsdrm"
                                                                          : "x11,kmsdrm";
}

/// The largest screen of 9 by 16 that fits the display.
Vector2Int LargestScreen() {
    constexpr int titleBarAllowance = 64;
    SDL_Rect room{.w = 540, .h = 960 + titleBarAllowance};
    SDL_GetDisplayUsableBounds(0, &room);
    return Vector2Int(9, 16) * std::max(1, std::min(room.w / 9, (room.h - titleBarAllowance) / 16));
}

} // namespace

Window::Video::Video(const std::string& applicationId) {
    for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
        SDL_setenv(variable, applicationId.c_str(), false);
    // Fingers and the mouse are told apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A game in a window leaves the rest of the desktop as it is.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on; start the game from a desktop");
    }
    // SDL starts with it on, and an input method would then swallow keys.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const Settings& settings)
    : video(settings.applicationId),
      screenSize(settings.size ? *settings.size : LargestScreen()),
      window(settings.title.c_str(), screenSize, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window.Handle(), std::min(screenSize.x, 180), std::min(screenSize.y, 320));
    SetWindowIcon(window.Handle(), settings.icon);
}

Vector2Int Window::Size() const {
    Vector2Int size;
    SDL_GetWindowSize(window.Handle(), &size.x, &size.y);
    return size;
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.Handle()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.Handle());
}

} // namespace cog
