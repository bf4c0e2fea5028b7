/*
 * Feeds input to the engine and advances it frame by frame. Gestures queue their input first and
 * then call RunFrames, where the clock moves before the engine's frame. Start must come before
 * these calls, because Game throws while there is no engine.
 */
#include "drive/session.h"

#include "platform/gl/offscreen_renderer.h"

namespace cog {

Session::Session(const std::filesystem::path& dataFolder) : platform(dataFolder), lock(dataFolder) {}

// Defined here, where OffscreenRenderer is complete, as unique_ptr needs. Members die in reverse
// order: the engine goes before the platform it uses.
Session::~Session() = default;

void Session::Start(SceneCatalog catalog) {
    engine.emplace(platform).Boot(std::move(catalog));
}

void Session::RunFrames(std::int64_t count) {
    constexpr float frameTime = 1.0f / framesPerSecond;
    const auto runFrame = [this] {
        platform.AdvanceUtc(frameTime);
        Game().RunFrame(frameTime);
    };
    for (std::int64_t i = 0; i < count; ++i)
        aroundFrame ? aroundFrame(runFrame) : runFrame();
}

bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is also checked after the last frame: 1 s allows 60 frames and 61 checks. With
    // 0 s it is checked once.
    for (std::int64_t framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void Session::Press(Vector2 position) {
    Game().input.PressPointer(Flipped(position));
    RunFrames();
}

void Session::Move(Vector2 position) {
    Game().input.MovePointer(Flipped(position));
    RunFrames();
}

void Session::Release() {
    Game().input.ReleasePointer();
    RunFrames();
}

void Session::Tap(Vector2 position) {
    Press(position);
    Release();
}

void Session::Drag(Vector2 from, Vector2 to, double seconds) {
    Press(from);
    // At least one move, so the finger reaches `to` even for 0 s. The default 0.2 s gives 12
    // moves, 14 frames with press and release.
    const std::int64_t steps = std::max<std::int64_t>(FramesIn(seconds), 1);
    for (std::int64_t step = 1; step <= steps; ++step)
        Move(glm::mix(from, to, static_cast<float>(step) / steps));
    Release();
}

void Session::Type(std::string_view text) {
    Game().input.Type(text);
    RunFrames();
}

void Session::Shot(const std::filesystem::path& file) {
    Renderer().Capture().SavePng(file);
}

OffscreenRenderer& Session::Renderer() {
    if (!renderer)
        renderer = std::make_unique<OffscreenRenderer>(platform.screenSize);
    return *renderer;
}

Rect Session::Flipped(const Rect& rect) const {
    // Flipping swaps top and bottom: at height 100, y from 10 to 30 becomes 70 to 90.
    return {Flipped({rect.min.x, rect.max.y}), Flipped({rect.max.x, rect.min.y})};
}

} // namespace cog
