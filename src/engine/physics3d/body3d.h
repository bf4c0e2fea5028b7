#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace cog {

class Collider3D;

/// What a collider, or a body for all of its colliders, hears once a physics step is over. A listener may
/// change anything. What was disabled in the meantime hears no more.
struct ContactEvents3D {
    /// A solid collider has begun to touch another, which is passed. One of the two is simulated.
    Event<Collider3D&> onContact;
    /// Two colliders, of which at least one is a trigger, have begun to overlap. Both hear of the other.
    Event<Collider3D&> onTriggerEnter;
};

/// Makes its object a rigid body, shaped by the colliders on it and below it. The fields may be changed, and
/// the object moved, at any time; the next physics step takes it from there. However fast it is, it
/// skips no solid collider that is still or kinematic; it may skip a trigger or another simulated body.
class Body3D : public Component, public ContactEvents3D {
public:
    float mass = 1;
    /// The share of its speed, and of its spin, that it loses in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool usesGravity = true;
    /// Keeps contacts from turning it.
    bool isRotationFrozen = false;

    /// In world units, and radians about the world's axes, per second.
    Vector3 velocity;
    Vector3 angularVelocity;

    /// A kinematic body goes only where its object is put, and pushes simulated ones aside.
    bool IsKinematic() const { return isKinematic; }
    /// Turning kinematic stops it.
    void SetKinematic(bool kinematic);

    /// Changes its momentum at once. Like the next, it does nothing to a kinematic body.
    void AddImpulse(Vector3 impulse) { AddVelocity(impulse / mass); }
    void AddVelocity(Vector3 change);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool isKinematic = false;
};

} // namespace cog
