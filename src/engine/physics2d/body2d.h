#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class b2Body;

namespace cog {

/// `Dynamic` is pushed about; `Kinematic` moves only as told; `Static` stays put.
enum class BodyType { Dynamic, Kinematic, Static };

/// Makes its object a rigid body in the x-y plane, without gravity, shaped by the object's `Collider2D`s.
/// What collides is decided by the object's layer (see `Layers`).
///
/// The object is drawn between the last two physics steps. Moving or turning it, as a tween does, carries
/// the body along; z is left alone.
class Body2D : public Component {
public:
    explicit Body2D(BodyType type = BodyType::Dynamic) : type(type) {}

    BodyType Type() const { return type; }
    void SetType(BodyType newType);
    float Mass() const { return mass; }
    void SetMass(float newMass);

    /// Where the last physics step left the body, or where the object has been put since.
    Vector2 Position() const;
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    /// In degrees per second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    void OnEnable() override;
    void OnDisable() override;

    /// Read when the body is enabled.
    bool isTurnedByContacts = false;
    float drag = 0;

    /// Each is given the other object, after the solver has run, so a listener may change any body. One of
    /// the two bodies must be dynamic. Every begin gets its end, also when a body is disabled or destroyed.
    Event<SceneObject&> onContactBegin;
    Event<SceneObject&> onContactEnd;
    /// The same for overlaps in which either collider is a trigger.
    Event<SceneObject&> onTriggerBegin;
    Event<SceneObject&> onTriggerEnd;

private:
    friend class Collider2D;
    friend class World2D;

    /// The transform as the body last saw or wrote it; any difference is somebody else's doing.
    struct Seen {
        Vector2 localPosition;
        Vector2 parentPosition;
        Quaternion localRotation;
    };

    bool WasMoved() const;
    void NoteTransform();
    void FollowTransform();
    void PrepareStep();
    void MakeShapes();
    void ApplyMass();
    void Present(float blend);

    BodyType type;
    float mass = 1;
    /// Exists while the component is running.
    b2Body* body = nullptr;
    /// The velocities to start with, while there is no `body`.
    Vector2 startVelocity;
    float startSpin = 0;
    bool needsShapes = true;
    int shapesLayer = 0;
    Seen seen;
    /// x, y and the angle in radians: before the last step, and as last written to the transform.
    Vector3 previousPose;
    Vector3 shownPose;
};

} // namespace cog
