#pragma once

#include "foundation/helpers/rand.h"

#include <type_traits>

namespace cog {

/// Edits of a list in place. Removing what the list lacks throws `out_of_range`.
class ListExtensions {
public:
    /// Shuffles the list.
    template <std::ranges::random_access_range List>
    static void Randomizer(List& list) {
        const auto first = std::ranges::begin(list);
        for (int n = static_cast<int>(std::ranges::size(list)); n > 1; --n)
            std::iter_swap(first + (n - 1), first + Rand::Int(n));
    }

    /// Removes in constant time: the last item takes the freed place.
    template <class T>
    static void RemoveAtOptimized(std::vector<T>& list, int index) {
        if (T& place = list.at(index); &place != &list.back())
            place = std::move(list.back());
        list.pop_back();
    }

    /// The same for the first item equal to `item`. In a list of numbers, a number is always an index.
    template <class T>
        requires(!std::is_arithmetic_v<T>)
    static void RemoveAtOptimized(std::vector<T>& list, const std::type_identity_t<T>& item) {
        RemoveAtOptimized(list, static_cast<int>(std::ranges::find(list, item) - list.begin()));
    }

    template <class T>
    static void RemoveLast(std::vector<T>& list) {
        RemoveAtOptimized(list, static_cast<int>(list.size()) - 1);
    }
};

/// Edits that make a new array and leave the given one as it is.
class ArrayExtensions {
public:
    template <class T>
    [[nodiscard]] static std::vector<T> Add(std::vector<T> target, std::type_identity_t<T> item) {
        target.push_back(std::move(item));
        return target;
    }

    /// Without the first item equal to `item`, if there is one.
    template <class T>
    [[nodiscard]] static std::vector<T> Remove(std::vector<T> target, const std::type_identity_t<T>& item) {
        if (const auto place = std::ranges::find(target, item); place != target.end())
            target.erase(place);
        return target;
    }
};

} // namespace cog
