#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace cog {

/// Times repeated work. Its median stands up to a busy machine far better than a mean.
class Stopwatch {
public:
    /// How long the work takes, in milliseconds.
    template <class Work>
    static double Lap(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        return taken.count();
    }

    template <class Work>
    void Time(Work&& work) {
        Add(Lap(work));
    }

    void Add(double lap) { laps.push_back(lap); }

    /// In milliseconds.
    double Median() {
        std::ranges::sort(laps);
        return laps.at(laps.size() / 2);
    }

private:
    std::vector<double> laps;
};

} // namespace cog
