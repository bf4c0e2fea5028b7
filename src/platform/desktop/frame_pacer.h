#pragma once

#include <chrono>

namespace cog {

/// Measures frames, and keeps them to the display's rate where vertical sync does not.
class FramePacer {
public:
    /// Returns the seconds since the last frame began.
    float BeginFrame();
    /// Sleeps until the next frame is due.
    void EndFrame(int framesPerSecond);
    /// Forgets the time since the last frame, as after a pause.
    void Restart() { lastStart = due = SteadyClock::now(); }

private:
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::time_point lastStart = SteadyClock::now();
    SteadyClock::time_point due = lastStart;
};

} // namespace cog
