/*
 * Reads and sets the current engine's clock, so an engine must exist before any call here. Only
 * UtcTicks goes past the clock, to the platform.
 */
#include "engine/runtime/time.h"

#include "engine/runtime/engine.h"

#include <algorithm>

namespace cog {
namespace {

Clock& CurrentClock() {
    return Engine::Current().clock;
}

} // namespace

float Time::Delta() {
    return CurrentClock().delta;
}

float Time::RealDelta() {
    return CurrentClock().realDelta;
}

double Time::Now() {
    return CurrentClock().now;
}

double Time::RealNow() {
    return CurrentClock().realNow;
}

std::int64_t Time::Frame() {
    return CurrentClock().frame;
}

float Time::Scale() {
    return CurrentClock().scale;
}

void Time::SetScale(float scale) {
    // A negative scale counts as 0, which halts game time while real time runs on.
    CurrentClock().scale = std::max(scale, 0.0f);
}

std::int64_t Time::UtcTicks() {
    return Engine::Current().platform.UtcTicks();
}

} // namespace cog
