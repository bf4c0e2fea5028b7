#pragma once

#include <cstdint>

namespace cog {

/// The engine's clocks. They move only between frames.
struct Clock {
    double now = 0;
    double realNow = 0;
    /// Scaled time that the physics steps have yet to simulate.
    double physicsDebt = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

/// The running engine's time, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr float physicsStep = 0.02f;
    /// A longer frame, as after a hitch, counts as this long.
    static constexpr float longestFrame = 1.0f / 3;

    /// The game time that this frame covers; `physicsStep` during a physics step.
    static float Delta();
    static float RealDelta();
    static double Now();
    static double RealNow();
    static std::int64_t Frame();

    static float Scale();
    /// Takes effect from the next frame.
    static void SetScale(float scale);

    /// The platform's wall clock, in ticks of 100 ns.
    static std::int64_t UtcTicks();
};

} // namespace cog
