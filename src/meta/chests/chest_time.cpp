#include "meta/chests/chest_time.h"

#include "engine/core/math.h"
#include "engine/runtime/platform.h"
#include "engine/runtime/time.h"

#include <fmt/format.h>

#include <algorithm>

namespace cog {

int SecondsSince(std::int64_t ticks) {
    // A saved moment may lie anywhere; some thirty years either way keeps sums of the result inside an int.
    constexpr double farthest = 1e9;
    const double seconds = (double(Time::UtcTicks()) - double(ticks)) / ticksPerSecond;
    return RoundToInt(static_cast<float>(std::clamp(seconds, -farthest, farthest)));
}

std::string CountdownText(int seconds) {
    if (seconds < 60)
        return fmt::format("{}s", seconds);
    return fmt::format("{} {:02}s", DurationText(seconds / 60), seconds % 60);
}

std::string DurationText(int minutes) {
    return minutes < 60 ? fmt::format("{}m", minutes) : fmt::format("{}h {:02}m", minutes / 60, minutes % 60);
}

} // namespace cog
