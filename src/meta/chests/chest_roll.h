#pragma once

#include <array>

namespace cog {

struct ChestTable;

/// What one chest turns out to hold.
struct ChestRoll {
    static constexpr int mostCards = 3;

    static ChestRoll Draw(const ChestTable& chest, int hammersPerGem);

    int gems = 0;
    int hammers = 0;
    /// The upgrade points for each of three cards, which are chosen afterwards.
    std::array<int, mostCards> points{};
};

} // namespace cog
