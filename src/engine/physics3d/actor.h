#pragma once

#include "engine/physics3d/fixture.h"

namespace cog::physics3d {

/// Bullet's view of one running body: a rigid body made of the shapes of its solid colliders.
class Actor {
public:
    Actor(btDynamicsWorld& world, Body3D& body) : body(body), world(world) {}
    ~Actor() { Leave(); }
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    /// Names one of the colliders that the body has in the coming step.
    void Include(const Fixture& fixture);
    /// Before a step: hands Bullet those colliders, and whatever the game has done to the body.
    void Push(Vector3 gravity);
    /// After a step: moves the object and updates the body's velocities.
    void Pull();
    void Wake();

    /// The collider that a contact point's child index stands for.
    Collider3D* ColliderAt(int child) const;

    Body3D& body;

private:
    struct Part {
        Collider3D* collider;
        std::shared_ptr<btCollisionShape> shape;
        /// Relative to the body's object.
        Pose pose;
    };

    Pose ObjectPose() const { return {body.Object().Position(), body.Object().Rotation()}; }
    bool NeedsRebuild() const;
    void Rebuild();
    btVector3 Inertia() const;
    void Leave();
    void PushPose(bool isNew);
    void PushMotion(Vector3 gravity);

    btDynamicsWorld& world;
    std::vector<Part> parts;
    std::vector<Part> nextParts;
    std::optional<btCompoundShape> compound;
    std::optional<btRigidBody> rigid;
    /// The centre of mass relative to the object. Bullet takes it for the rigid body's origin.
    Vector3 centre;
    /// Where the object stood when last seen, to tell whether the game has moved it since.
    Pose seen;
    /// 0 for a kinematic body.
    float builtMass = 0;
};

} // namespace cog::physics3d
