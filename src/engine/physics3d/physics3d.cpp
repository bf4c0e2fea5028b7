/*
 * Runs the physics step and answers overlap queries. A step updates the fixtures, lends their
 * shapes to the actors, lets Bullet simulate, and pulls the results back into the objects; then
 * contacts and trigger overlaps are noted and finally reported. Components enter and leave through
 * Add and Remove, which keep the fixtures, the actors and the map between bodies and actors in
 * agreement. `isDisturbed` gathers changes to standing colliders until the next Push, which wakes
 * the bodies.
 */
#include "engine/physics3d/physics3d.h"

#include "engine/physics3d/actor.h"
#include "engine/physics3d/meetings.h"
#include "engine/physics3d/sweep.h"

#include <list>

namespace cog {

using namespace physics3d;

namespace {

/// Surfaces closer than this touch.
constexpr float contactGap = 0.01f;

/// Finds out whether a pair test met a point at which the two overlap.
struct OverlapResult : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also passes on points that are still a small distance apart, so only those at
        // zero or below count.
        overlaps |= point.getDistance() <= 0;
        return 0;
    }

    bool overlaps = false;
};

Collider3D& ColliderOf(const btCollisionObject& object, int child) {
    // The user pointer has two meanings: an Actor on a rigid body, the collider itself on a
    // fixture's object.
    if (btRigidBody::upcast(&object))
        return *static_cast<const Actor*>(object.getUserPointer())->ColliderAt(child);
    return *static_cast<Collider3D*>(object.getUserPointer());
}

} // namespace

/// The components are plain data; each step brings Bullet's objects up to date with them, and back.
struct Physics3D::World {
    void UpdateFixtures() {
        // Unlike `||`, the `|=` below still updates the remaining fixtures once the flag is set.
        for (Fixture& fixture : fixtures)
            isDisturbed |= fixture.Update();
    }

    void Push(Vector3 gravity) {
        // Must come first, because Include relies on the body, shape and pose that this brings up
        // to date.
        UpdateFixtures();
        for (const Fixture& fixture : fixtures)
            if (fixture.body && fixture.IsSolid())
                actorOf.at(fixture.body)->Include(fixture);
        for (Actor& actor : actors) {
            actor.Push(gravity);
            if (isDisturbed)
                actor.Wake();
        }
        isDisturbed = false;
    }

    void NoteContacts() {
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold.getContactPoint(j);
                // A gap of 0.005 counts as touching; one of 0.02 counts only if the solver has
                // already pushed the two apart.
                if (point.getDistance() <= contactGap || point.getAppliedImpulse() > 0)
                    meetings.Note(ColliderOf(*manifold.getBody0(), point.m_index0),
                                  ColliderOf(*manifold.getBody1(), point.m_index1));
            }
        }
    }

    void NoteOverlaps(Fixture& trigger) {
        for (Fixture& other : fixtures) {
            // Without the null test, two colliders that have no body would pass for parts of the
            // same one.
            const bool isItself = &other == &trigger || (trigger.body && other.body == trigger.body);
            if (!isItself && dispatcher.LayersMeet(trigger.object, other.object) &&
                Overlaps(trigger.object, trigger.bounds, other))
                meetings.Note(trigger.collider, other.collider);
        }
    }

    bool Overlaps(btCollisionObject& probe, const Bounds& probeBounds, Fixture& fixture) {
        if (!fixture.shape || !probeBounds.Overlaps(fixture.bounds))
            return false;
        OverlapResult result;
        dynamics.contactPairTest(&probe, &fixture.object, result);
        return result.overlaps;
    }

    btDefaultCollisionConfiguration configuration;
    LayerDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the parts it uses and before the fixtures and actors, whose destructors still
    // take their objects out of it.
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    // Lists, because Bullet and `actorOf` hold the addresses of elements, which must not move when
    // others come or go.
    std::list<Fixture> fixtures;
    std::list<Actor> actors;
    std::unordered_map<const Body3D*, Actor*> actorOf;
    Meetings meetings;
    /// Something that resting bodies may lie on has moved or gone.
    bool isDisturbed = false;
};

Physics3D::Physics3D() : world(std::make_unique<World>()) {}

Physics3D::~Physics3D() = default;

void Physics3D::SeparateLayers(int first, int second) {
    world->dispatcher.separated.at(first) |= MaskOf(second);
    world->dispatcher.separated.at(second) |= MaskOf(first);
}

std::span<Collider3D*> Physics3D::OverlapSphere(Vector3 centre, float radius, std::span<Collider3D*> found,
                                                LayerMask3D layers) {
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(Pose{centre}.ToTransform());
    const Bounds reach = Bounds::Around(centre, Vector3(2 * radius));

    // Catches up with moves made since the last step. The flag that this may set remains for the
    // next Push.
    world->UpdateFixtures();
    std::size_t count = 0;
    for (Fixture& fixture : world->fixtures)
        if (count < found.size() && (layers & MaskOf(fixture.collider.Object().layer)) &&
            world->Overlaps(probe, reach, fixture))
            found[count++] = &fixture.collider;
    return found.first(count);
}

void Physics3D::OnStage(Stage stage) {
    if (stage != Stage::Physics)
        return;
    world->Push(gravity);
    // With 0 substeps Bullet advances once by exactly this time, without splitting or
    // interpolating it.
    world->dynamics.stepSimulation(Time::physicsStep, 0);
    for (Actor& actor : world->actors)
        actor.Pull();
    for (const Fixture& fixture : world->fixtures)
        CatchSkippedHit(world->dynamics, world->dispatcher, fixture);

    world->NoteContacts();
    // Pull has moved objects, so triggers must be tested at the new places.
    world->UpdateFixtures();
    for (Fixture& fixture : world->fixtures)
        if (fixture.shape && fixture.collider.isTrigger)
            world->NoteOverlaps(fixture);
    // Comes last, as listeners may enable or disable components, which would change the lists
    // during the loops above.
    world->meetings.Report();
}

void Physics3D::Add(Body3D& body) {
    world->actorOf[&body] = &world->actors.emplace_back(world->dynamics, body);
}

void Physics3D::Remove(Body3D& body) {
    world->actorOf.erase(&body);
    world->actors.remove_if([&](const Actor& actor) { return &actor.body == &body; });
}

void Physics3D::Add(Collider3D& collider) {
    world->fixtures.emplace_back(world->dynamics, collider);
}

void Physics3D::Remove(Collider3D& collider) {
    // Pairs hold plain pointers, so they must be marked as broken before anything else can be told
    // of this collider.
    world->meetings.Forget(collider);
    world->fixtures.remove_if([&](const Fixture& fixture) { return &fixture.collider == &collider; });
    world->isDisturbed |= !collider.isTrigger;
}

} // namespace cog
