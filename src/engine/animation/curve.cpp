/*
 * Builds curves from keys sorted by time and reads them by easing between the two keys around a
 * moment.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cog {

Curve::Curve(std::initializer_list<CurveKey> keys) : keys(keys) {
    if (keys.size() == 0 || !std::ranges::is_sorted(keys, {}, &CurveKey::time))
        throw std::invalid_argument("a curve needs keys, in order of time");
}

Curve Curve::Swing(float rest, float peak, int count) {
    Curve curve(rest);
    // With a count of 2 the keys after the first fall at 0.25, 0.5, 0.75 and 1, with the peak at
    // the odd ones.
    for (int turn = 1; turn <= 2 * count; ++turn)
        curve.keys.push_back({float(turn) / float(2 * count), turn % 2 == 1 ? peak : rest});
    return curve;
}

float Curve::At(float time) const {
    // Finds the first key strictly later than `time`, so the division below is never by zero, even
    // where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin())
        return next->value;
    const CurveKey& last = next[-1];
    if (next == keys.end())
        return last.value;
    return std::lerp(last.value, next->value,
                     Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace cog
