#include "platform/desktop/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace cog {

float FramePacer::BeginFrame() {
    const auto now = SteadyClock::now();
    return std::chrono::duration<float>(now - std::exchange(lastStart, now)).count();
}

void FramePacer::EndFrame(int framesPerSecond) {
    // The cap is a little above the display's rate, so that it leaves the pace to vertical sync where that
    // holds.
    const auto period = std::chrono::microseconds(1'000'000) / (framesPerSecond + 1);
    // Counting from the last deadline makes up for oversleeping, but a hitch is not raced after.
    due = std::max(due + period, SteadyClock::now());
    std::this_thread::sleep_until(due);
}

} // namespace cog
