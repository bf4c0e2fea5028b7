#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace cog {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(Quad(t));
}
float Quint(float t) {
    return t * Quart(t);
}

float Back(float t) {
    constexpr float pull = 1.70158f; // Dips by a tenth of the way.
    return t * t * ((pull + 1) * t - pull);
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

/// A ball's fall and three rebounds, each half as long as the one before, played backwards.
float Bounce(float t) {
    const float time = (1 - t) * 2.75f;
    float apex = 0;
    float reach = 1;
    while (time > apex + reach && reach > 0.125f) {
        apex += reach * 1.5f;
        reach /= 2;
    }
    return Quad(reach) - Quad(time - apex);
}

/// The `In` curve of each family, in the order of `Ease`; the other two are its mirror images.
constexpr float (*families[])(float) = {Sine, Quad, Cubic, Quart, Quint, Back, Elastic, Bounce};

} // namespace

float Eased(Ease ease, float time) {
    if (time <= 0)
        return 0;
    if (time >= 1)
        return 1;
    if (ease == Ease::Linear)
        return time;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = families[index / 3];
    switch (index % 3) {
    case 0: return in(time);
    case 1: return 1 - in(1 - time);
    default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

} // namespace cog
