#pragma once

namespace cog {

/// One frame's step of a value that repeats every `sec` seconds.
class ProcessAnim {
public:
    /// Sweeps `now` back and forth between `min` and `max`.
    static void ProcessAnimation(float min, float max, float sec, bool& goUp, float& now, float deltaTime);
    /// Runs `now` from `start` to `finish`, then from `start` again.
    static void ProcessAnimation2(float start, float finish, float sec, float& now, float deltaTime);
};

} // namespace cog
