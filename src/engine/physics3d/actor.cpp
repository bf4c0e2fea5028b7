/*
 * Keeps one Bullet rigid body in step with a body component. Before a step, Include collects the
 * parts and Push compares them with those last built, rebuilds the rigid body if they or the mass
 * differ, then writes pose and motion; after it, Pull copies the outcome back. Bullet's origin is
 * the mean of the part centres, so a pose is shifted by `centre` on its way in and back on its way
 * out. Push creates the rigid body, so it must run before Pull or Wake.
 */
#include "engine/physics3d/actor.h"

namespace cog::physics3d {
namespace {

/// A body that stays slower than this, in units and in radians per second, comes to a full stop.
constexpr float restingSpeed = 0.1f;

float SimulatedMass(const Body3D& body) {
    return body.IsKinematic() ? 0 : body.mass;
}

} // namespace

void Actor::Include(const Fixture& fixture) {
    nextParts.push_back({&fixture.collider, fixture.shape, fixture.pose.Within(ObjectPose())});
}

void Actor::Push(Vector3 gravity) {
    const bool isNew = NeedsRebuild();
    if (isNew)
        Rebuild();
    nextParts.clear();
    if (!parts.empty())
        TakeSurface(*rigid, *parts.front().collider);
    PushPose(isNew);
    if (!body.IsKinematic())
        PushMotion(gravity);
}

void Actor::Pull() {
    if (body.IsKinematic())
        return;
    body.velocity = FromBullet(rigid->getLinearVelocity());
    body.angularVelocity = FromBullet(rigid->getAngularVelocity());
    if (!rigid->isActive())
        return;
    const Pose now = Pose::Of(rigid->getWorldTransform());
    // Undoes the shift of PushPose: with `centre` (0, 1, 0), no rotation and Bullet's origin at
    // (0, 5, 0), the object goes to (0, 4, 0).
    body.Object().SetPosition(now.position - now.rotation * centre);
    if (!body.isRotationFrozen)
        body.Object().SetRotation(now.rotation);
    // Read back from the object, so that PushPose finds no difference next time. Otherwise it
    // would take this move for the game's and keep waking the body.
    seen = ObjectPose();
}

void Actor::Wake() {
    if (!rigid->isActive())
        rigid->activate();
}

Collider3D* Actor::ColliderAt(int child) const {
    // Against a triangle mesh, the index may be that of a triangle.
    return parts[child >= 0 && child < std::ssize(parts) ? child : 0].collider;
}

bool Actor::NeedsRebuild() const {
    const auto isSame = [](const Part& a, const Part& b) {
        // Fixture makes a new shape whenever the form changes, so comparing pointers notices a new
        // size. `parts` shares ownership of the old shape, so its address cannot be reused
        // meanwhile.
        return a.shape == b.shape && a.pose.IsNear(b.pose);
    };
    return !rigid || builtMass != SimulatedMass(body) || !std::ranges::equal(parts, nextParts, isSame);
}

void Actor::Rebuild() {
    // The old rigid body points into the compound and its shapes, so it must go before they are
    // replaced.
    Leave();
    parts.swap(nextParts);
    builtMass = SimulatedMass(body);

    centre = Vector3(0);
    for (const Part& part : parts)
        centre += part.pose.position / static_cast<float>(parts.size());
    compound.emplace(false);
    for (const Part& part : parts)
        compound->addChildShape(Pose{part.pose.position - centre, part.pose.rotation}.ToTransform(),
                                part.shape.get());

    // A body without colliders still flies and falls, as a point that meets nothing.
    static btSphereShape point(0.5f);
    rigid.emplace(builtMass, nullptr, parts.empty() ? static_cast<btCollisionShape*>(&point) : &*compound,
                  Inertia());
    rigid->setUserPointer(this);
    rigid->setUserIndex(0);
    // Must precede addRigidBody, which would otherwise give the body the world's gravity;
    // PushMotion sets each body's own.
    rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid->setSleepingThresholds(restingSpeed, restingSpeed);
    if (body.IsKinematic()) {
        rigid->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid->setActivationState(DISABLE_DEACTIVATION);
    }
    const int meets = parts.empty() ? 0 : btBroadphaseProxy::AllFilter;
    world.addRigidBody(&*rigid, btBroadphaseProxy::DefaultFilter, meets);
}

btVector3 Actor::Inertia() const {
    btVector3 inertia(builtMass, builtMass, builtMass);
    if (builtMass == 0 || parts.empty())
        return inertia;
    // A compound has only the inertia of its bounding box, which would not let a ball roll as it should.
    const bool isBall = parts.size() == 1 && parts.front().shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    if (isBall)
        parts.front().shape->calculateLocalInertia(builtMass, inertia);
    else
        compound->calculateLocalInertia(builtMass, inertia);
    return inertia;
}

void Actor::Leave() {
    if (rigid)
        world.removeRigidBody(&*rigid);
    rigid.reset();
}

void Actor::PushPose(bool isNew) {
    const Pose now = ObjectPose();
    if (std::exchange(seen, now) == now && !isNew)
        return;
    const btTransform transform = Pose{now.position + now.rotation * centre, now.rotation}.ToTransform();
    // From a kinematic body's last two places Bullet works out the speed with which it pushes.
    if (body.IsKinematic() && !isNew) {
        rigid->setWorldTransform(transform);
        return;
    }
    rigid->setCenterOfMassTransform(transform);
    // For a kinematic body, the call above keeps the previous place here. For one just built that
    // is the world's origin, from which it would seem to have raced in one step.
    rigid->setInterpolationWorldTransform(transform);
    rigid->activate();
}

void Actor::PushMotion(Vector3 gravity) {
    const Vector3 pull = body.usesGravity ? gravity : Vector3(0);
    const Vector3 spin = body.isRotationFrozen ? Vector3(0) : body.angularVelocity;
    // Pull left the velocities equal to Bullet's, so a difference means a change from outside, and
    // an untouched body may stay asleep.
    if (pull != FromBullet(rigid->getGravity()) || body.velocity != FromBullet(rigid->getLinearVelocity()) ||
        spin != FromBullet(rigid->getAngularVelocity()))
        rigid->activate();
    rigid->setGravity(ToBullet(pull));
    rigid->setLinearVelocity(ToBullet(body.velocity));
    rigid->setAngularVelocity(ToBullet(spin));
    rigid->setAngularFactor(body.isRotationFrozen ? 0.0f : 1.0f);
    rigid->setDamping(body.drag, body.angularDrag);
}

} // namespace cog::physics3d
