#pragma once

#include <cstdint>

namespace cog {

/// A small generator whose sequence is the same everywhere, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// 64 random bits.
    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// Uniform in [0, count); 0 when `count` is 0.
    std::uint32_t Below(std::uint32_t count) {
        return static_cast<std::uint32_t>((Next() >> 32) * count >> 32);
    }

    /// Uniform in [from, to], both ends included.
    float Range(float from, float to) {
        const double unit = static_cast<double>(Next() >> 40) / 0xFFFFFF;
        return static_cast<float>(from + (static_cast<double>(to) - from) * unit);
    }

private:
    std::uint64_t state;
};

} // namespace cog
