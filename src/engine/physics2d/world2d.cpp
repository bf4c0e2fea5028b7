#include "engine/physics2d/world2d.h"

#include "engine/runtime/engine.h"
#include "engine/scene/guard.h"

namespace cog {
namespace {

Body2D& OwnerOf(b2Fixture* fixture) {
    return *reinterpret_cast<Body2D*>(fixture->GetBody()->GetUserData().pointer);
}

bool IsOverlap(const b2Contact* contact) {
    return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
}

} // namespace

World2D::World2D() : layers(Engine::Current().Get<Layers>()) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    // Nothing here is fast enough to tunnel, and the sweep for it is a large part of a step.
    world.SetContinuousPhysics(false);
}

World2D& World2D::Current() {
    return Engine::Current().Get<World2D>();
}

void World2D::OnStage(Stage stage) {
    if (bodies.empty())
        return;
    const double debt = Engine::Current().clock.physicsDebt;
    if (stage == Stage::Input) {
        PresentUnlessStepsRemain(debt);
    } else if (stage == Stage::Physics) {
        Step();
        PresentUnlessStepsRemain(debt - Time::physicsStep);
    }
}

b2Body* World2D::Add(Body2D& component, b2BodyDef definition) {
    bodies.push_back(&component);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&component);
    return world.CreateBody(&definition);
}

void World2D::Remove(Body2D& component, b2Body& body) {
    std::erase(bodies, &component);
    world.DestroyBody(&body);
    DeliverReports();
}

void World2D::BeginContact(b2Contact* contact) {
    reports.push_back({IsOverlap(contact) ? &Body2D::onTriggerBegin : &Body2D::onContactBegin,
                       OwnerOf(contact->GetFixtureA()), OwnerOf(contact->GetFixtureB())});
}

void World2D::EndContact(b2Contact* contact) {
    reports.push_back({IsOverlap(contact) ? &Body2D::onTriggerEnd : &Body2D::onContactEnd,
                       OwnerOf(contact->GetFixtureA()), OwnerOf(contact->GetFixtureB())});
}

bool World2D::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return layers.Collide(OwnerOf(first).shapesLayer, OwnerOf(second).shapesLayer);
}

void World2D::Step() {
    for (Body2D* body : bodies)
        body->PrepareStep();
    world.Step(Time::physicsStep, velocityIterations, positionIterations);
    DeliverReports();
}

/// Transforms are written once a frame, after its last step if it has any, and ahead of its frame callbacks.
void World2D::PresentUnlessStepsRemain(double debt) {
    if (debt >= Time::physicsStep)
        return;
    for (Body2D* body : bodies)
        body->Present(static_cast<float>(debt / Time::physicsStep));
}

void World2D::DeliverReports() {
    // What a listener causes joins the end of the queue, which keeps each begin ahead of its end.
    if (std::exchange(isDelivering, true))
        return;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const Report report = reports[i];
        const auto tell = [&](Body2D* body, const Body2D* other) {
            if (body && other)
                Guarded(body, [&] { (body->*report.event).Raise(other->Object()); });
        };
        tell(report.first.Get(), report.second.Get());
        tell(report.second.Get(), report.first.Get());
    }
    reports.clear();
    isDelivering = false;
}

} // namespace cog
