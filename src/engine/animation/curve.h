#pragma once

#include "engine/tween/ease.h"

#include <initializer_list>
#include <vector>

namespace cog {

/// A value at a time, and how the curve arrives there from the key before.
struct CurveKey {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOutSine;
};

/// A number over time, such as `{{0, 0}, {0.2f, 1, Ease::OutBack}, {1, 0}}`. It is level outside its keys.
class Curve {
public:
    Curve(float constant = 0) : keys{{0, constant}} {}
    /// Throws unless the keys are in order of time.
    Curve(std::initializer_list<CurveKey> keys);

    /// The straight line from time 0 to time 1.
    static Curve Line(float from, float to) { return {{0, from}, {1, to, Ease::Linear}}; }
    /// From `rest` to `peak` and back between times 0 and 1, this many times over.
    static Curve Swing(float rest, float peak, int count = 1);

    float At(float time) const;

private:
    std::vector<CurveKey> keys;
};

} // namespace cog
