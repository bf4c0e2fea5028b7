/*
 * Keeps one endless-looking shake per vertex slot, which moves the stored vertex itself.
 */
#include "kits/floors/sea_manager.h"

namespace cog {
namespace {

constexpr float shakeSeconds = 1000;
const ShakeStyle firstSwell{.strength = {0, 0.1f, 0}, .vibrato = 1, .randomness = 0, .fadesOut = false};
const ShakeStyle laterSwell{.strength = {0, 0.15f, 0}, .vibrato = 1, .randomness = 90, .fadesOut = false};

} // namespace

void SeaManager::OnPointLaid(int slot, Arrival arrival) {
    // Goes through the slot's index, since a pointer to the vertex would dangle once the vector
    // grows.
    const auto vertex = TweenedProperty::Of([this, slot] { return newVertices[slot]; },
                                            [this, slot](Vector3 position) { newVertices[slot] = position; });
    shakes.resize(newVertices.size());
    // A reused slot may still carry the shake of the point that left it.
    shakes[slot].Kill();
    shakes[slot] = tween::Shake(*this, vertex, shakeSeconds, arrival.isFirstBuild ? firstSwell : laterSwell);
}

} // namespace cog
