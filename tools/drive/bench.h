#pragma once

#include <cstdint>

namespace cog {

class Session;

/// What a run of frames cost.
struct BenchResult {
    struct Spread {
        double median = 0;
        double p99 = 0;
    };

    std::int64_t frames = 0;
    /// Everything but GL: the frame, and building its draw list.
    Spread updateMs;
    /// GL, until the picture is complete.
    Spread drawMs;
    /// The most in one frame.
    int drawCalls = 0;
    /// The median per frame.
    std::size_t allocations = 0;
};

/// Runs the game for `seconds`, drawing every frame.
BenchResult Bench(Session& session, double seconds);

} // namespace cog
