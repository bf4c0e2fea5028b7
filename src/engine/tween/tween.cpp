/*
 * Puts the handles that game code holds in front of the tween states that the runner owns. The
 * functions in the tween namespace create a state and return a handle; each option then edits that
 * state in place and returns another handle to it. Nothing plays here: the runner advances the
 * states later, so options chained onto the creating call are all set before the first step. A
 * sequence is a state without a property that adopts other states as its steps, and from then on
 * the functions that search by target pass over those.
 */
#include "engine/tween/tween.h"

#include "engine/runtime/engine.h"
#include "engine/tween/tween_runner.h"

namespace cog {
namespace {

TweenRunner& Runner() {
    return Engine::Current().Get<TweenRunner>();
}

// Returns an empty handle if the tween is gone, so the rest of an option chain does nothing.
template <class Change>
Tween Changed(const Ref<TweenState>& state, Change change) {
    TweenState* tween = state.Get();
    if (!tween || !tween->IsAlive())
        return {};
    change(*tween);
    return Tween(*tween);
}

// The property stays unset, which is how PlayTo knows to play steps instead of writing a value.
TweenState& NewTimeline(const Tracked& owner) {
    TweenState& timeline = Runner().Create();
    timeline.subject = owner;
    return timeline;
}

TweenState& NewTween(const Tracked& target, TweenedProperty property, float seconds) {
    TweenState& tween = Runner().Create();
    tween.target = target;
    // Has to be read before the next line moves the property away.
    tween.subject = property.holder;
    tween.property = std::move(property);
    // A duration of 0 writes the end value at the first step after the delay.
    tween.duration = std::max(seconds, 0.0f);
    return tween;
}

template <class Visit>
void ForEachOn(const Tracked& target, Visit visit) {
    Runner().ForEach([&](TweenState& tween) {
        // Compares addresses, so an object and its components do not match each other.
        if (tween.target.Get() == &target)
            visit(tween);
    });
}

} // namespace

Tween::Tween(TweenState& state) : state(state) {}

Tween Tween::Ease(cog::Ease ease) const {
    return Changed(state, [&](TweenState& tween) { tween.ease = ease; });
}

// With the start given, Begin does not read the property. The value is written now, even if a
// delay follows.
Tween Tween::From(TweenValue start) const {
    return Changed(state, [&](TweenState& tween) {
        tween.from = start.channels;
        tween.property.set(start);
    });
}

// Only a mark, which Begin resolves when the delay is over; set after that, it changes nothing.
Tween Tween::Relative() const {
    return Changed(state, [](TweenState& tween) { tween.isRelative = true; });
}

Tween Tween::AtSpeed() const {
    return Changed(state, [](TweenState& tween) { tween.isAtSpeed = true; });
}

Tween Tween::Delay(float seconds) const {
    return Changed(state, [&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

// Any negative count means forever, and 0 is raised to 1.
Tween Tween::Loop(int passes) const {
    return Changed(state,
                   [&](TweenState& tween) { tween.passes = passes < 0 ? forever : std::max(passes, 1); });
}

// An even count ends on the start value, an odd one on the end value.
Tween Tween::Yoyo(int passes) const {
    return Changed(state, [](TweenState& tween) { tween.isYoyo = true; }).Loop(passes);
}

Tween Tween::RealTime() const {
    return Changed(state, [](TweenState& tween) { tween.isRealTime = true; });
}

Tween Tween::OwnedBy(const Tracked& owner) const {
    return Changed(state, [&](TweenState& tween) { tween.owner = owner; });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return Changed(state, [&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Changed(state, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsPlaying() const {
    return state && state->IsAlive();
}

// Only sets a flag. The runner frees the state in a later sweep, so a callback can kill the very
// tween that is calling it.
void Tween::Kill() const {
    if (state)
        state->isEnded = true;
}

void Tween::Complete() const {
    if (state)
        state->Complete();
}

TweenEnd Tween::Ended(CancelToken token) const {
    return {*this, token};
}

TweenEnd Tween::operator co_await() const {
    return Ended();
}

// The duration is the latest end of all steps so far. After steps of 1 and 3 seconds that begin
// together, the next one starts at 3. A tween that is already a step is refused, since it has room
// for one link to a next step.
Sequence Sequence::Then(Tween step) const {
    if (IsPlaying() && step.IsPlaying() && !step.state->isStep)
        state->Adopt(*step.state, state->duration);
    return *this;
}

// Steps added in a row this way share one offset; in an empty sequence it is 0.
Sequence Sequence::With(Tween step) const {
    if (IsPlaying() && step.IsPlaying() && !step.state->isStep)
        state->Adopt(*step.state, state->lastStep ? state->lastStep->offset : 0);
    return *this;
}

// A pause is a delayed call without a callback, whose delay takes up room on the timeline. The
// check comes first because the state is dereferenced as its owner.
Sequence Sequence::Wait(float seconds) const {
    return IsPlaying() ? Then(tween::After(*state, seconds, {})) : *this;
}

Sequence Sequence::Call(std::function<void()> callback) const {
    return IsPlaying() ? Then(tween::After(*state, 0, std::move(callback))) : *this;
}

namespace tween {

Tween Property(const Tracked& target, TweenedProperty property, TweenValue to, float seconds) {
    TweenState& tween = NewTween(target, std::move(property), seconds);
    tween.to = to.channels;
    return Tween(tween);
}

Tween Shake(const Tracked& target, TweenedProperty property, float seconds, const ShakeStyle& style) {
    TweenState& tween = NewTween(target, std::move(property), seconds);
    tween.shake = style;
    // Drawn once and kept, because each turning point is worked out from it again at every write.
    tween.shakeSeed = Runner().NextShakeSeed();
    return Tween(tween);
}

Sequence NewSequence(const Tracked& owner) {
    return Sequence(NewTimeline(owner));
}

// A timeline without steps: its delay runs out, then it completes. Even at 0 seconds the callback
// waits for the runner's next step.
Tween After(const Tracked& owner, float seconds, std::function<void()> callback) {
    return Tween(NewTimeline(owner)).Delay(seconds).OnComplete(std::move(callback));
}

Tween AfterReal(const Tracked& owner, float seconds, std::function<void()> callback) {
    return After(owner, seconds, std::move(callback)).RealTime();
}

void Kill(const Tracked& target) {
    ForEachOn(target, [](TweenState& tween) { tween.isEnded = true; });
}

// Callbacks run inside the visit and may make tweens; those are not visited.
void Complete(const Tracked& target) {
    ForEachOn(target, [](TweenState& tween) { tween.Complete(); });
}

// Steps are not seen, so a target that only a sequence is moving counts as not playing.
bool IsPlaying(const Tracked& target) {
    bool isPlaying = false;
    ForEachOn(target, [&](TweenState& tween) { isPlaying |= tween.IsAlive(); });
    return isPlaying;
}

void KillAll() {
    Runner().ForEach([](TweenState& tween) { tween.isEnded = true; });
}

} // namespace tween
} // namespace cog
