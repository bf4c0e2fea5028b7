#pragma once

#include "engine/graphics/sprite.h"
#include "platform/gl/gl_window.h"

#include <optional>
#include <string>

namespace cog {

/// The program's one window, with a current OpenGL ES 3.0 context.
class Window {
public:
    struct Settings {
        std::string title;
        /// What the desktop knows the program by: the name of its .desktop file.
        std::string applicationId;
        Sprite icon;
        /// By default a portrait one, as large as fits the display.
        std::optional<Vector2Int> size;
    };

    /// Throws, with a message for the player, when there is no display or it cannot draw.
    explicit Window(const Settings& settings);

    /// The size it was opened with, which the game keeps however the window is resized.
    Vector2Int ScreenSize() const { return screenSize; }
    /// In the units of pointer events, and in real pixels, of which a dense display has more.
    Vector2Int Size() const;
    Vector2Int DrawableSize() const { return window.DrawableSize(); }

    bool IsMinimised() const;
    /// Of the display it is on, in frames per second.
    int RefreshRate() const;
    /// Shows what has been drawn.
    void Present();

private:
    /// SDL's video system, for as long as this lives.
    struct Video {
        explicit Video(const std::string& applicationId);
        ~Video();
    };

    Video video;
    Vector2Int screenSize;
    GlWindow window;
};

} // namespace cog
