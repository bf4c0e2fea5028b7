/*
 * Works out what a tween does at a given moment of its own clock. PlayTo is the way in: once the
 * delay is over it captures the start, finds the current pass, and either writes a value or plays
 * the steps of a sequence, each through its own PlayTo on a clock that starts at its offset.
 * Callbacks can kill the tween at nearly any point, so its life is checked again after each of
 * them.
 */
#include "engine/tween/tween_state.h"

#include "engine/core/random.h"

#include <cmath>
#include <limits>

namespace cog {
namespace {

// As a time it is past every finite length. As the elapsed time it marks a completion under way,
// so a callback that calls Complete again does not recurse.
constexpr double beyondTheEnd = std::numeric_limits<double>::infinity();

/// Where swing number `swing` of `count` turns round. It follows from the seed alone, so that a shake of a
/// thousand swings stores nothing.
Vector3 TurningPoint(const ShakeStyle& style, std::uint64_t seed, int swing, int count) {
    // Both ends are zero, so a shake leaves from the value it found and comes to rest on it.
    if (swing <= 0 || swing >= count)
        return Vector3(0);
    Random stray(seed + swing);
    // The first term is the same for every swing and odd swings turn it by 180: with 30, swing 1
    // heads for 210 and swing 2 for 30, before straying.
    const float heading = Random(seed).Range(0, 360) + float(swing % 2 * 180) +
                          stray.Range(-style.randomness, style.randomness);
    const float tilt = stray.Range(-style.randomness, style.randomness);
    const Vector3 direction = FromEuler({0, tilt, heading}) * Vector3(1, 0, 0);
    // Axes without strength give their share to the others, so a shake along one axis swings fully.
    const Vector3 swingShape = Normalized(direction * glm::abs(glm::sign(style.strength)));
    // With 10 swings the first has full reach, the second 0.9 and the ninth 0.2.
    return swingShape * style.strength * (style.fadesOut ? 1 - float(swing - 1) / float(count) : 1);
}

Vector3 ShakeOffset(const TweenState& tween, float share) {
    // At least 2, so that one turning point lies between the two ends.
    const int count = std::max(2, static_cast<int>(tween.shake->vibrato * tween.duration));
    const float position = share * float(count);
    const int swing = static_cast<int>(position);
    // The ease shapes each swing, not the whole shake. With 5 swings, a share of 0.5 is position
    // 2.5, between turning points 2 and 3.
    return glm::mix(TurningPoint(*tween.shake, tween.shakeSeed, swing, count),
                    TurningPoint(*tween.shake, tween.shakeSeed, swing + 1, count),
                    Eased(tween.ease, position - float(swing)));
}

/// Rounded as the offset of the step after it is, so that one has ended whenever the other has begun.
float EndOf(const TweenState& step) {
    return step.offset + static_cast<float>(step.Length());
}

} // namespace

void TweenState::PlayTo(double time) {
    elapsed = time;
    if (time < delay)
        return;
    if (!hasBegun)
        Begin();

    const bool isOver = !IsEndless() && time >= Length();
    // These values stand for a finished tween: its last pass, played to the end. They also serve a
    // duration of 0, which must not be divided by below.
    int nowPass = std::max(passes - 1, 0);
    double timeInPass = beyondTheEnd;
    if (!isOver && duration > 0) {
        nowPass = static_cast<int>((time - delay) / duration);
        // With a delay of 1 and a duration of 2, time 6 is 1 second into pass 2, counting from 0.
        timeInPass = time - delay - double(duration) * nowPass;
    }

    if (property.set) {
        const float share = static_cast<float>(std::min(timeInPass / duration, 1.0));
        Write(isYoyo && nowPass % 2 == 1 ? 1 - share : share);
    } else {
        PlaySteps(nowPass, timeInPass);
    }
    if (onUpdate && IsAlive())
        onUpdate();
    if (isOver && IsAlive())
        Finish();
}

void TweenState::Complete() {
    if (!IsAlive() || IsEndless() || isStep || elapsed == beyondTheEnd)
        return;
    PlayTo(beyondTheEnd);
}

void TweenState::Adopt(TweenState& step, float at) {
    step.isStep = true;
    step.offset = at;
    (lastStep ? lastStep->nextStep : firstStep) = &step;
    lastStep = &step;
    // Measured once, so options that lengthen a step must be set before it joins.
    duration = std::max(duration, EndOf(step));
}

void TweenState::Begin() {
    hasBegun = true;
    if (!property.set)
        return;
    if (!from)
        from = property.get().channels;
    // From 10 to 350 degrees, the start becomes 370 and the turn is 20 degrees back. A relative
    // end is an offset and keeps its full turns.
    if (isRelative)
        to += *from;
    else if (property.isAngles)
        *from += glm::round((to - *from) / 360.0f) * 360.0f;
    // Until now the duration held the speed: 30 units at 10 per second take 3 seconds. This comes
    // after the shift above, so that the shorter way is measured.
    if (isAtSpeed) {
        glm::vec4 way(0);
        for (int channel = 0; channel < property.channelCount; ++channel)
            way[channel] = to[channel] - (*from)[channel];
        duration = duration > 0 ? glm::length(way) / duration : 0;
    }
}

void TweenState::Write(float share) {
    if (shake)
        property.set(*from + glm::vec4(ShakeOffset(*this, share), 0));
    else
        property.set(share == 1 ? to : *from + (to - *from) * Eased(ease, share));
}

// A long frame can skip whole passes. Each is still played to its end, so that none of its calls
// is lost.
void TweenState::PlaySteps(int wantedPass, double time) {
    while (pass < wantedPass && IsAlive()) {
        PlayPass(beyondTheEnd);
        if (IsAlive())
            Rewind();
        ++pass;
    }
    PlayPass(time);
}

// A step that is due to end is played to its exact length, which marks it as played out and keeps
// it from running again in this pass.
void TweenState::PlayPass(double time) {
    for (TweenState* step = firstStep; step && IsAlive(); step = step->nextStep)
        if (time >= step->offset && !step->isPlayedOut && step->IsAlive())
            step->PlayTo(time >= EndOf(*step) ? step->Length() : time - step->offset);
}

/// Takes the steps back to their starts, last first, so that the earliest on a property has the last word.
void TweenState::Rewind() {
    const auto rewind = [](auto& self, TweenState* step) -> void {
        if (!step)
            return;
        self(self, step->nextStep);
        self(self, step->firstStep);
        step->isPlayedOut = false;
        step->pass = 0;
        // A step that never began has no start to return to. The others keep hasBegun, so a
        // relative step does not add its offset again on the next pass.
        if (step->hasBegun && step->property.set && step->IsAlive())
            step->Write(0);
    };
    rewind(rewind, firstStep);
}

// A step is only played out, and can finish again after a rewind; a tween on its own ends for
// good. The flag is set before the callback, which therefore finds the tween already over.
void TweenState::Finish() {
    if (isStep && isPlayedOut)
        return;
    (isStep ? isPlayedOut : isEnded) = true;
    if (onComplete)
        onComplete();
}

} // namespace cog
