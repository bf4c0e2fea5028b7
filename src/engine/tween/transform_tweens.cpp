/*
 * Makes tweens that move, turn, scale or shake a scene object. Each function wraps a getter and
 * setter of the transform as a property, whole or for a single axis, and hands it to Property or
 * Shake with the object as target. The start is not read here but at the tween's first step, so
 * several tweens made in a row each pick up where the object then stands.
 */
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace cog::tween {
namespace {

/// One of a transform's vectors, as a whole or by axis.
template <Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), bool isAngles = false>
struct Access {
    // The accessors hold a reference to the transform, so they must not be called once it is gone.
    static TweenedProperty Whole(Transform& object) {
        auto property = TweenedProperty::Of([&object] { return (object.*get)(); },
                                            [&object](Vector3 value) { (object.*set)(value); });
        // Lets the tween shift its start by whole turns, so that a rotation goes the short way
        // round.
        property.isAngles = isAngles;
        return property;
    }

    // Leaves isAngles unset, so it suits positions and scales; an angle tweened through it would
    // not take the short way.
    static TweenedProperty Axis(Transform& object, int axis) {
        const auto write = [&object, axis](float value) {
            // Read afresh on every write, so tweens on X and Y of one object can run together
            // without undoing each other.
            Vector3 whole = (object.*get)();
            whole[axis] = value;
            (object.*set)(whole);
        };
        return TweenedProperty::Of([&object, axis] { return (object.*get)()[axis]; }, write);
    }
};

using Position = Access<&Transform::Position, &Transform::SetPosition>;
using LocalPosition = Access<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using LocalScale = Access<&Transform::LocalScale, &Transform::SetLocalScale>;
using Angles = Access<&Transform::Euler, &Transform::SetEuler, true>;
using LocalAngles = Access<&Transform::LocalEuler, &Transform::SetLocalEuler, true>;

} // namespace

Tween Move(SceneObject& object, Vector3 to, float seconds) {
    return Property(object, Position::Whole(object), to, seconds);
}

Tween MoveX(SceneObject& object, float to, float seconds) {
    return Property(object, Position::Axis(object, 0), to, seconds);
}

Tween MoveY(SceneObject& object, float to, float seconds) {
    return Property(object, Position::Axis(object, 1), to, seconds);
}

Tween MoveZ(SceneObject& object, float to, float seconds) {
    return Property(object, Position::Axis(object, 2), to, seconds);
}

Tween MoveLocal(SceneObject& object, Vector3 to, float seconds) {
    return Property(object, LocalPosition::Whole(object), to, seconds);
}

Tween MoveLocalX(SceneObject& object, float to, float seconds) {
    return Property(object, LocalPosition::Axis(object, 0), to, seconds);
}

Tween MoveLocalY(SceneObject& object, float to, float seconds) {
    return Property(object, LocalPosition::Axis(object, 1), to, seconds);
}

Tween MoveLocalZ(SceneObject& object, float to, float seconds) {
    return Property(object, LocalPosition::Axis(object, 2), to, seconds);
}

Tween Scale(SceneObject& object, Vector3 to, float seconds) {
    return Property(object, LocalScale::Whole(object), to, seconds);
}

// Puts the same factor on all axes: a scale of (1, 2, 1) sent to 3 ends at (3, 3, 3).
Tween Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vector3(to), seconds);
}

Tween ScaleX(SceneObject& object, float to, float seconds) {
    return Property(object, LocalScale::Axis(object, 0), to, seconds);
}

Tween ScaleY(SceneObject& object, float to, float seconds) {
    return Property(object, LocalScale::Axis(object, 1), to, seconds);
}

Tween ScaleZ(SceneObject& object, float to, float seconds) {
    return Property(object, LocalScale::Axis(object, 2), to, seconds);
}

// Each axis takes its own shorter way. Relative skips that, so an offset of 720 makes two full
// turns.
Tween Rotate(SceneObject& object, Vector3 degrees, float seconds) {
    return Property(object, Angles::Whole(object), degrees, seconds);
}

Tween RotateLocal(SceneObject& object, Vector3 degrees, float seconds) {
    return Property(object, LocalAngles::Whole(object), degrees, seconds);
}

// Every write is the position found at the start plus an offset, so another tween on the same
// position competes with the shake instead of adding to it.
Tween ShakePosition(SceneObject& object, float seconds, const ShakeStyle& style) {
    return Shake(object, LocalPosition::Whole(object), seconds, style);
}

Tween ShakeRotation(SceneObject& object, float seconds, const ShakeStyle& style) {
    return Shake(object, LocalAngles::Whole(object), seconds, style);
}

// The strength is in units of scale: 0.2 on a scale of 1 swings between 0.8 and 1.2, unless the
// ease overshoots.
Tween ShakeScale(SceneObject& object, float seconds, const ShakeStyle& style) {
    return Shake(object, LocalScale::Whole(object), seconds, style);
}

} // namespace cog::tween
