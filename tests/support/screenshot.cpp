/*
 * Renders the engine's current frame off screen through one renderer that the whole test run
 * shares. Pictures and draw-call counts go through the same instance.
 */
#include "support/screenshot.h"

#include "engine/runtime/assets.h"
#include "engine/runtime/engine.h"
#include "platform/gl/offscreen_renderer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>

namespace cog {
namespace {

/// Keeps one context for all the tests of a run, since making one takes longer than most of them.
class SharedRenderer : public testing::Environment {
public:
    static OffscreenRenderer& Get() {
        const Vector2Int size = Engine::Current().platform.ScreenSize();
        // A test may run at another screen size than the last one, and only then is the renderer
        // replaced.
        if (!renderer || renderer->Size() != size)
            renderer.emplace(size);
        return *renderer;
    }

    // Googletest calls this after the last test, which frees the renderer before static
    // destruction begins.
    void TearDown() override { renderer.reset(); }

private:
    static inline std::optional<OffscreenRenderer> renderer;
};

[[maybe_unused]] const testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(new SharedRenderer);

} // namespace

Screenshot TakePicture() {
    return SharedRenderer::Get().Capture();
}

Screenshot SaveScreenshot(std::string_view name) {
    const std::filesystem::path folder = ProgramFolder() / "screenshots";
    std::filesystem::create_directories(folder);
    Screenshot picture = TakePicture();
    picture.SavePng(folder / fmt::format("{}.png", name));
    return picture;
}

int CountDrawCalls() {
    // The count is read from the renderer afterwards, so this frame must be drawn first.
    TakePicture();
    return SharedRenderer::Get().DrawCalls();
}

} // namespace cog
