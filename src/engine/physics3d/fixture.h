#pragma once

#include "engine/physics3d/bullet_math.h"
#include "engine/physics3d/collider3d.h"

namespace cog::physics3d {

/// Gives a Bullet object the layer and the surface of a collider.
void TakeSurface(btCollisionObject& object, const Collider3D& collider);

/// Bullet's view of one running collider. A solid one without a body stands in the world by itself; the
/// others lend their shape to their body, and serve for overlap tests.
class Fixture {
public:
    Fixture(btCollisionWorld& world, Collider3D& collider);
    ~Fixture() { SetStanding(false); }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    /// Catches up with the collider and its object. True when something that bodies may rest on has changed.
    bool Update();
    /// Where the collider is, whenever the last update was.
    Pose PoseNow() const;
    bool IsSolid() const { return shape && !collider.isTrigger; }

    Collider3D& collider;
    /// As of the last update.
    Body3D* body = nullptr;
    Pose pose;
    Bounds bounds;
    /// Null while the collider has an empty mesh.
    std::shared_ptr<btCollisionShape> shape;
    btCollisionObject object;

private:
    bool UpdateShape();
    void SetStanding(bool standing);

    btCollisionWorld& world;
    ColliderForm form;
    bool isStanding = false;
};

} // namespace cog::physics3d
