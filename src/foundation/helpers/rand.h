#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace cog {

/// The random draws of the game's rules. Integers, picks and shuffles come from the engine's integer
/// generator, everything else from its real one. A draw that has nothing to yield throws `out_of_range`.
class Rand {
public:
    /// Starts the integer generator afresh, from the platform's clock. No draw needs this first.
    static void Init();

    /// In [0, count); 0 when `count` is 0.
    static int Int(int count) { return Int(0, count); }
    /// In [begin, end); `begin` when they are equal.
    static int Int(int begin, int end);

    /// `Int(count)`, drawn until it is none of the excluded values.
    static int Int_without(int count, int without) { return Int_without(count, without, without); }
    static int Int_without(int count, int without1, int without2);
    template <std::ranges::range Ints>
    static int Int_without(int count, const Ints& without) {
        const auto isFree = [&](int value) {
            return std::ranges::find(without, value) == std::ranges::end(without);
        };
        if (count <= 0 || std::ranges::none_of(std::views::iota(0, count), isFree))
            throw std::out_of_range("Every value of the draw is excluded");
        while (true)
            if (const int value = Int(count); isFree(value))
                return value;
    }

    /// In [0, end], or [begin, end], with both ends included.
    static float Float(float end) { return Float(0, end); }
    static float Float(float begin, float end);

    /// True so many times in a hundred.
    static bool Bool(int truePercentage) { return truePercentage >= Int(1, 101); }
    /// True once more in a hundred than the integer form.
    static bool Bool(float truePercentage) { return truePercentage >= static_cast<float>(Int(100)); }
    static bool Bool01(float truePercentage01) { return Float(1) <= truePercentage01; }

    /// A Cyrillic capital letter.
    static char32_t Char() { return static_cast<char32_t>(Int(0x410, 0x430)); }
    static cog::Quaternion Quaternion();
    static cog::Color Color();
    /// A fully saturated, fully bright colour.
    static cog::Color ColorHSV();

    /// Takes a slot, trying up to `iFor` times for one that is not yet taken. With no tries it takes slot 1.
    static int uniqueInt(std::vector<bool>& arrBool, int iFor);

    /// Points around the origin. The radius is uniform, so they crowd towards the centre.
    static Vector2 Vector2Rounnd(float distanceMin, float distanceMax);
    static Vector2 Vector2Rounnd(float distance) { return Vector2Rounnd(0, distance); }
    static Vector3 Vector3Rounnd_y0(float distance);
    static Vector3 Vector3Rounnd_z0(float distance) { return {Vector2Rounnd(distance), 0}; }

    /// A copy of one of the items.
    template <std::ranges::random_access_range Items>
    static std::ranges::range_value_t<Items> Arr(const Items& items) {
        if (std::ranges::empty(items))
            throw std::out_of_range("There is nothing to pick from");
        return std::ranges::begin(items)[Int(static_cast<int>(std::ranges::size(items)))];
    }
    template <class T>
    static T List(const std::vector<T>& items) {
        return Arr(items);
    }

    /// One of an enumeration's `values` other than the lowest, which is its `not_`. Negative ones count as
    /// the highest.
    template <std::ranges::range Values>
    static auto Enum_Without_0(const Values& values) {
        const auto ascending = Ascending(values);
        return ascending.at(Int(1, static_cast<int>(ascending.size())));
    }

    /// One of an enumeration's `values` that `without` lacks; any of them when a thousand draws find none.
    template <std::ranges::range Values, class T = std::ranges::range_value_t<Values>>
    static T Enum_Without(const Values& values, const std::vector<T>& without) {
        const std::vector<T> ascending = Ascending(values);
        T value = Arr(ascending);
        for (int draws = 1; draws < 1000 && std::ranges::count(without, value) > 0; ++draws)
            value = Arr(ascending);
        return value;
    }

private:
    template <class Values, class T = std::ranges::range_value_t<Values>>
    static std::vector<T> Ascending(const Values& values) {
        std::vector<T> sorted(std::ranges::begin(values), std::ranges::end(values));
        std::ranges::sort(sorted, {}, [](T value) { return static_cast<std::uint64_t>(value); });
        return sorted;
    }
};

} // namespace cog
