#include "engine/physics3d/sweep.h"

#include "engine/physics3d/body3d.h"
#include "engine/runtime/time.h"

namespace cog::physics3d {
namespace {

/// How far a swept shape is let into what it meets, so that the two are sure to be found touching.
constexpr float bite = 0.02f;

/// Half the shape's thickness: a longer step may take its middle beyond a surface.
float ReachOf(const btCollisionShape& shape) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 size = max - min;
    return size[size.minAxis()] / 2;
}

/// Finds the first obstacle on a collider's way. Simulated bodies are none, since they have moved as well.
class FirstObstacle : public btCollisionWorld::ConvexResultCallback {
public:
    FirstObstacle(const LayerDispatcher& layers, const Fixture& mover, Vector3 travel)
        : layers(layers), mover(mover), travel(travel) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return ConvexResultCallback::needsCollision(proxy) && other.isStaticOrKinematicObject() &&
               layers.LayersMeet(mover.object, other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool) override {
        // What it touched from the start has been found already, and must not keep it from sliding on.
        if (hit.m_hitFraction > 0 || BreaksThrough(FromBullet(hit.m_hitNormalLocal)))
            m_closestHitFraction = hit.m_hitFraction;
        return m_closestHitFraction;
    }

private:
    /// A contact at one corner only sets a body spinning, and leaves it most of its speed.
    bool BreaksThrough(Vector3 normal) const {
        return mover.IsSolid() && -glm::dot(travel, normal) > ReachOf(*mover.shape);
    }

    const LayerDispatcher& layers;
    const Fixture& mover;
    Vector3 travel;
};

} // namespace

void CatchSkippedHit(const btCollisionWorld& world, const LayerDispatcher& layers, const Fixture& fixture) {
    const Body3D* body = fixture.body;
    if (!body || body->IsKinematic() || !fixture.shape ||
        glm::length(body->velocity) * Time::physicsStep <= ReachOf(*fixture.shape))
        return;

    const Pose& from = fixture.pose;
    const Pose to{fixture.PoseNow().position, from.rotation};
    const Vector3 travel = to.position - from.position;
    FirstObstacle obstacle(layers, fixture, travel);
    // Every shape of a simulated body is convex.
    world.convexSweepTest(static_cast<const btConvexShape*>(fixture.shape.get()), from.ToTransform(),
                          to.ToTransform(), obstacle, bite);
    if (!obstacle.hasHit())
        return;

    const Vector3 overshoot = travel * (1 - obstacle.m_closestHitFraction);
    body->Object().SetPosition(body->Object().Position() - overshoot);
}

} // namespace cog::physics3d
