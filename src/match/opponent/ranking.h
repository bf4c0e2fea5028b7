#pragma once

#include <algorithm>
#include <vector>

namespace cog {

/// Sorts by a score field, highest first, and keeps equals in their order. Unlike `std::stable_sort` it
/// allocates nothing, and a board is small.
template <class T, class Score>
void RankBy(std::vector<T*>& items, Score T::* score) {
    for (auto next = items.begin(); next != items.end(); ++next) {
        const auto place =
            std::ranges::upper_bound(items.begin(), next, (*next)->*score, std::greater{}, score);
        std::rotate(place, next, next + 1);
    }
}

} // namespace cog
