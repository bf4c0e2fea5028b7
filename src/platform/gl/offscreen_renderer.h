#pragma once

#include "platform/gl/gl_renderer.h"
#include "platform/gl/gl_window.h"
#include "platform/gl/screenshot.h"

namespace cog {

/// Draws the game's own pixels without a display, for tests, benchmarks and the driver. There is one at a
/// time, and never beside a real window.
class OffscreenRenderer {
public:
    /// Throws when there is no OpenGL ES driver.
    explicit OffscreenRenderer(Vector2Int size);

    /// Draws a list and waits until it is done, so that the call can be timed.
    void Draw(const DrawList& list);
    /// Draws the running engine's frame and reads it back.
    Screenshot Capture();

    Vector2Int Size() const { return size; }
    /// Of the last frame.
    int DrawCalls() const { return renderer.DrawCalls(); }

private:
    /// Runs SDL's video on the driver that needs no display.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Vector2Int size;
    Video video;
    GlWindow window;
    GlRenderer renderer;
};

} // namespace cog
