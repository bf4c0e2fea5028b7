/*
 * Draws random numbers, colours, rotations and points from two generators held by the current
 * engine, one for integers and one for reals. The other helpers are built on `Int` and `Float`, so
 * each call advances shared state and changes what later callers draw.
 */
#include "foundation/helpers/rand.h"

#include "engine/runtime/engine.h"
#include "foundation/helpers/matt.h"

#include <array>
#include <cmath>

namespace cog {
namespace {

/// A uniform point of the unit disc, other than its centre.
Vector2 PointInDisc() {
    // Points of the square that miss the disc are drawn again, which keeps the rest uniform. The
    // centre is refused because `Quaternion` divides by the squared length.
    while (true) {
        const Vector2 point{Rand::Float(-1, 1), Rand::Float(-1, 1)};
        if (const float squared = SquaredLength(point); squared > 0 && squared <= 1)
            return point;
    }
}

} // namespace

void Rand::Init() {
    // Reseeds the integer generator alone; the real one carries on with its sequence.
    Engine::Current().integerRandom = Random(static_cast<std::uint64_t>(Time::UtcTicks()));
}

int Rand::Int(int begin, int end) {
    if (begin > end)
        throw std::out_of_range("A random range ends before it begins");
    // Unsigned arithmetic lets the span exceed the largest int without overflow. For -5 to 5 the
    // span is 10, and a draw of 7 wraps round to 2.
    const auto first = static_cast<std::uint32_t>(begin);
    return static_cast<int>(first +
                            Engine::Current().integerRandom.Below(static_cast<std::uint32_t>(end) - first));
}

int Rand::Int_without(int count, int without1, int without2) {
    return Int_without(count, std::array{without1, without2});
}

float Rand::Float(float begin, float end) {
    return Engine::Current().realRandom.Range(begin, end);
}

Quaternion Rand::Quaternion() {
    // Marsaglia's method.
    const Vector2 first = PointInDisc();
    const Vector2 second = PointInDisc();
    // Scales the second point so that the four squares add up to 1, giving a unit quaternion.
    const float k = std::sqrt((1 - SquaredLength(first)) / SquaredLength(second));
    return cog::Quaternion(second.y * k, first.x, first.y, second.x * k);
}

Color Rand::Color() {
    return {Float(1), Float(1), Float(1), 1};
}

Color Rand::ColorHSV() {
    // The hue alone is random, at full saturation and brightness: a sextant of 1 gives (1, 1, 0),
    // yellow.
    const float sextant = Float(1) * 6;
    const auto channel = [](float level) { return std::clamp(level, 0.0f, 1.0f); };
    return {channel(std::abs(sextant - 3) - 1), channel(2 - std::abs(sextant - 2)),
            channel(2 - std::abs(sextant - 4)), 1};
}

int Rand::uniqueInt(std::vector<bool>& arrBool, int iFor) {
    int slot = 1;
    // Stops at the first free slot. When all `iFor` draws hit taken ones, the last is returned
    // although taken; with no tries allowed, slot 1 is.
    for (int tries = 0; tries < iFor; ++tries) {
        slot = Int(static_cast<int>(arrBool.size()));
        if (!arrBool.at(slot))
            break;
    }
    arrBool.at(slot) = true;
    return slot;
}

Vector2 Rand::Vector2Rounnd(float distanceMin, float distanceMax) {
    // The radius is uniform, not the area, so points crowd towards the inner edge.
    const float radius = Float(distanceMin, distanceMax);
    return Matt::Get_posOnCirkl(radius, Float(360));
}

Vector3 Rand::Vector3Rounnd_y0(float distance) {
    const Vector2 point = Vector2Rounnd(distance);
    return {point.x, 0, point.y};
}

} // namespace cog
