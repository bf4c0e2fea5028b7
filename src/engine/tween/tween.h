#pragma once

#include "engine/core/ref.h"
#include "engine/tasks/waits.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_value.h"

// A tween plays from the moment it is made; chain its options onto the call that makes it:
//
//     tween::Scale(icon, 1, 0.6f).From(0).Ease(Ease::OutElastic).OnComplete([this] { ... });
//     co_await tween::Move(arrow, goal, 40).AtSpeed().Ease(Ease::Linear);
//
// Unless told otherwise it runs once, on scaled time, with `Ease::OutQuad`, from whatever value it finds at
// its first step. It dies silently with its target. Shortcuts for widgets are in ui_tweens.h, those for
// renderers in renderer_tweens.h.

namespace cog {

class SceneObject;
class TweenEnd;
struct TweenState;

/// A handle to a tween, sequence or delayed call. Dropping it leaves the tween playing, and every operation
/// on one that is empty or has ended does nothing. Any of them may be used from any tween's callback.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(TweenState& state);

    Tween Ease(cog::Ease ease) const;
    /// Starts from this value, and writes it at once.
    Tween From(TweenValue start) const;
    /// Takes the end value as an offset from the start.
    Tween Relative() const;
    /// Takes the duration as a speed, in units per second. Not for a step of a sequence.
    Tween AtSpeed() const;
    /// Waits this long before the first pass.
    Tween Delay(float seconds) const;
    /// Plays this many passes, each from the start.
    Tween Loop(int passes = forever) const;
    /// Plays this many passes, every second one backwards: 2 is there and back. Not for a sequence.
    Tween Yoyo(int passes = forever) const;
    /// Ignores the time scale.
    Tween RealTime() const;
    /// Dies with `owner` too. Needed when a callback uses something that may end before the target does.
    Tween OwnedBy(const Tracked& owner) const;
    /// Called after each write, the last one included.
    Tween OnUpdate(std::function<void()> callback) const;
    /// Called on reaching the end, and not when killed.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsPlaying() const;
    /// Stops where it stands.
    void Kill() const;
    /// Jumps to the end and runs the callbacks. An endless tween has no end, and plays on.
    void Complete() const;

    /// For a task: waits until the tween has completed or was killed.
    TweenEnd Ended(CancelToken token = {}) const;
    TweenEnd operator co_await() const;

protected:
    friend class Sequence;

    Ref<TweenState> state;
};

/// Tweens, pauses and calls on one timeline. Give the steps first and options such as `Loop` after them.
/// A tween that became a step follows the sequence's clock and is out of reach of a kill by target.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Plays `step` after everything so far.
    Sequence Then(Tween step) const;
    /// Plays `step` from the moment at which the previous step begins.
    Sequence With(Tween step) const;
    Sequence Wait(float seconds) const;
    /// Calls back at this point of every pass.
    Sequence Call(std::function<void()> callback) const;
};

/// The wait for a tween's end.
class TweenEnd : public Wait {
public:
    TweenEnd(Tween tween, CancelToken token) : Wait(token), tween(tween) {}
    bool IsOver() override { return !tween.IsPlaying(); }

private:
    Tween tween;
};

/// The character of a shake, which swings about the value it finds and comes to rest on it.
struct ShakeStyle {
    /// The reach of a swing on each axis.
    Vector3 strength{1};
    /// Swings per second.
    float vibrato = 10;
    /// How far, in degrees, a swing may stray from going straight back.
    float randomness = 90;
    bool fadesOut = true;
};

namespace tween {

// Any value: a float, Vector2, Vector3 or Color.

Tween Property(const Tracked& target, TweenedProperty property, TweenValue to, float seconds);
Tween Shake(const Tracked& target, TweenedProperty property, float seconds, const ShakeStyle& style);

/// Hands `set` a value that runs from `from` to `to`.
template <class T = float, class Set>
Tween Value(const Tracked& target, std::type_identity_t<T> from, std::type_identity_t<T> to, float seconds,
            Set set) {
    return Property(target, TweenedProperty::Of([from] { return from; }, std::move(set)), to, seconds);
}

/// Changes a variable that lives as long as `target` does.
template <class T>
Tween Field(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
    return Property(target,
                    TweenedProperty::Of([&field] { return field; }, [&field](T value) { field = value; }), to,
                    seconds);
}

// Transforms. The object is the target. Rotations are Euler angles and go the shortest way.

Tween Move(SceneObject& object, Vector3 to, float seconds);
Tween MoveX(SceneObject& object, float to, float seconds);
Tween MoveY(SceneObject& object, float to, float seconds);
Tween MoveZ(SceneObject& object, float to, float seconds);
Tween MoveLocal(SceneObject& object, Vector3 to, float seconds);
Tween MoveLocalX(SceneObject& object, float to, float seconds);
Tween MoveLocalY(SceneObject& object, float to, float seconds);
Tween MoveLocalZ(SceneObject& object, float to, float seconds);
Tween Scale(SceneObject& object, Vector3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
Tween ScaleX(SceneObject& object, float to, float seconds);
Tween ScaleY(SceneObject& object, float to, float seconds);
Tween ScaleZ(SceneObject& object, float to, float seconds);
Tween Rotate(SceneObject& object, Vector3 degrees, float seconds);
Tween RotateLocal(SceneObject& object, Vector3 degrees, float seconds);
Tween ShakePosition(SceneObject& object, float seconds, const ShakeStyle& style);
Tween ShakeRotation(SceneObject& object, float seconds, const ShakeStyle& style);
Tween ShakeScale(SceneObject& object, float seconds, const ShakeStyle& style);

// These have an owner to die with but no target: only their handle, or `KillAll`, stops them.

Sequence NewSequence(const Tracked& owner);
/// Calls back after a span of scaled time.
Tween After(const Tracked& owner, float seconds, std::function<void()> callback);
/// Calls back after a span of real time.
Tween AfterReal(const Tracked& owner, float seconds, std::function<void()> callback);

// By target. An object and each of its components are different targets.

void Kill(const Tracked& target);
void Complete(const Tracked& target);
bool IsPlaying(const Tracked& target);
/// Kills every tween, sequence and delayed call.
void KillAll();

} // namespace tween
} // namespace cog
