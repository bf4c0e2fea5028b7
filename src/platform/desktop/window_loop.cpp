#include "platform/desktop/window_loop.h"

#include "engine/runtime/engine.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/input_translator.h"
#include "platform/desktop/window.h"
#include "platform/gl/gl_renderer.h"

#include <SDL.h>

namespace cog {
namespace {

/// Returns false when it is time to quit. SDL reports SIGINT and SIGTERM as it does the closing of the
/// window.
bool TakeEvents(InputTranslator& translator, const Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        translator.Translate(event, window.ScreenSize(), window.Size());
    }
    return true;
}

} // namespace

void RunInWindow(Engine& engine, Window& window) {
    GlRenderer renderer;
    InputTranslator translator(engine.input);
    FramePacer pacer;
    while (TakeEvents(translator, window)) {
        if (window.IsMinimised()) {
            // Not for ever, since a signal that another thread takes does not end the wait.
            constexpr int longestWaitMs = 500;
            SDL_WaitEventTimeout(nullptr, longestWaitMs);
            pacer.Restart();
            continue;
        }
        engine.RunFrame(pacer.BeginFrame());
        renderer.DrawFrame(window.DrawableSize());
        window.Present();
        pacer.EndFrame(window.RefreshRate());
    }
}

} // namespace cog
