#pragma once

#include "engine/runtime/engine.h"
#include "engine/storage/folder_lock.h"
#include "platform/headless/headless_platform.h"

#include <memory>
#include <optional>

namespace cog {

class OffscreenRenderer;

/// A game on the headless platform, played as a person plays it. Time passes only when asked, in frames of
/// 1/60 s, and the UTC clock moves with it. Positions are pixels from the top left, as in a screenshot.
class Session {
public:
    static constexpr int framesPerSecond = 60;

    /// Takes the data folder, but starts no game yet: the platform's size and seed can still be set.
    explicit Session(const std::filesystem::path& dataFolder);
    ~Session();

    /// Starts the game, first shutting down the one that is running. No frame has run yet.
    void Start(SceneCatalog catalog);
    /// Shuts the game down as closing the window does.
    void Stop() { engine.reset(); }
    Engine& Game() { return engine.value(); }

    void RunFrames(std::int64_t count = 1);
    void Wait(double seconds) { RunFrames(FramesIn(seconds)); }
    /// Runs frames until `condition` holds, for `seconds` at most; false when it never did.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    static std::int64_t FramesIn(double seconds) { return std::llround(seconds * framesPerSecond); }

    /// The finger. Each of these takes one frame, a tap two.
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();
    void Tap(Vector2 position);
    /// Presses, moves in a straight line for `seconds`, and releases.
    void Drag(Vector2 from, Vector2 to, double seconds = 0.2);

    /// Edits the focused input field, in one frame. "\b" is a backspace and "\n" the enter key.
    void Type(std::string_view text);

    /// Draws the frame into a PNG file.
    void Shot(const std::filesystem::path& file);
    /// Made on first use, so that a run without pictures needs no GL.
    OffscreenRenderer& Renderer();

    /// From the engine's screen pixels, with y up, to a screenshot's; and back.
    Vector2 Flipped(Vector2 position) const { return {position.x, platform.screenSize.y - position.y}; }
    Rect Flipped(const Rect& rect) const;

    /// Its UTC clock and its network are the caller's to change at any time.
    HeadlessPlatform platform;
    /// For measuring: when set, it is handed each frame to run, whoever asked for that frame.
    std::function<void(const std::function<void()>& runFrame)> aroundFrame;

private:
    FolderLock lock;
    std::unique_ptr<OffscreenRenderer> renderer;
    std::optional<Engine> engine;
};

} // namespace cog
