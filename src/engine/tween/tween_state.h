#pragma once

#include "engine/tween/tween.h"

#include <optional>

namespace cog {

/// What a `Tween` is a handle to. One without a property is a timeline: a sequence, or with no steps a
/// delayed call. Ending only marks it; `TweenRunner` frees it later, when none of its code is running.
struct TweenState final : Tracked {
    bool IsAlive() const { return !isEnded && !target.IsGone() && !subject.IsGone() && !owner.IsGone(); }
    bool IsEndless() const { return passes == Tween::forever; }
    /// From its making to the end of its last pass; an endless one counts a single pass.
    double Length() const { return delay + double(duration) * std::max(passes, 1); }

    /// Plays on to `time`, counted from its making.
    void PlayTo(double time);
    void Complete();
    /// Puts `step` on this timeline.
    void Adopt(TweenState& step, float at);

    /// What a kill by target looks for.
    Ref<const Tracked> target;
    /// What it cannot outlive besides: a timeline's maker or the property's holder, and what `OwnedBy` named.
    Ref<const Tracked> subject;
    Ref<const Tracked> owner;
    bool isEnded = false;
    bool isStep = false;
    bool isRealTime = false;
    bool isRelative = false;
    bool isAtSpeed = false;
    bool isYoyo = false;
    Ease ease = Ease::OutQuad;
    int passes = 1;
    float delay = 0;
    float duration = 0;
    double elapsed = 0;

    TweenedProperty property;
    std::optional<glm::vec4> from;
    glm::vec4 to{0};
    std::optional<ShakeStyle> shake;
    std::uint64_t shakeSeed = 0;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    /// A timeline owns its steps, which are chained in the order they were given.
    TweenState* firstStep = nullptr;
    TweenState* lastStep = nullptr;
    TweenState* nextStep = nullptr;
    /// Where a step begins on its timeline.
    float offset = 0;

private:
    void Begin();
    void Write(float share);
    void PlaySteps(int wantedPass, double time);
    void PlayPass(double time);
    void Rewind();
    void Finish();

    int pass = 0;
    bool hasBegun = false;
    /// A step that has played out stays alive for its timeline's next pass.
    bool isPlayedOut = false;
};

} // namespace cog
