/*
 * Times an engine frame with 250 circles crowding to the centre against the same crowd in plain
 * Box2D. Both worlds start from `StartOf` and take their velocities from `VelocityAt` before each
 * step, so the ratio shows what the engine adds. They are not synchronised after the start.
 */
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/world2d.h"
#include "engine/runtime/engine.h"
#include "platform/headless/headless_platform.h"
#include "stopwatch.h"

#include <benchmark/benchmark.h>

namespace cog {
namespace {

constexpr int bodyCount = 250;

Vector2 StartOf(int index) {
    // A grid of 25 columns and 10 rows, 1.3 apart: index 0 lies at (-15.6, -6.5) and index 249 at
    // (15.6, 5.2). Circles of radius 0.5 therefore start without touching.
    return Vector2(index % 25 - 12, index / 25 - 5) * 1.3f;
}

/// Everyone presses towards the centre, as two armies do.
Vector2 VelocityAt(Vector2 position) {
    return Normalized(-position) * 4.0f;
}

struct Presser : Component {
    void OnWake() override { body = &Object().Get<Body2D>(); }
    // Set anew in each step, so the pressure lasts although contacts keep slowing the bodies.
    void OnPhysicsStep() override { body->SetVelocity(VelocityAt(body->Position())); }

    Body2D* body = nullptr;
};

void Crush(SceneObject& scene) {
    for (int i = 0; i < bodyCount; ++i) {
        SceneObject& object = scene.AddChild("Body");
        object.SetLocalPosition({StartOf(i), 0});
        object.Add<Body2D>();
        object.Add<CircleCollider2D>();
        object.Add<Presser>();
    }
}

/// The same crush in Box2D alone.
class BareCrush {
public:
    BareCrush() {
        world.SetContinuousPhysics(false);
        b2CircleShape circle;
        // `Crush` leaves its colliders at their defaults, so this radius and the friction below
        // have to match those for a fair comparison.
        circle.m_radius = 0.5f;
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.fixedRotation = true;
        for (int i = 0; i < bodyCount; ++i) {
            definition.position = ToBox(StartOf(i));
            // Box2D copies the shape into the fixture, so one circle serves all bodies.
            world.CreateBody(&definition)->CreateFixture(&circle, 1)->SetFriction(0.4f);
        }
    }

    void Step() {
        // The steering belongs to the timed step, as `Presser` does the same work within the
        // engine's frame.
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
            body->SetLinearVelocity(ToBox(VelocityAt(FromBox(body->GetPosition()))));
        world.Step(Time::physicsStep, World2D::velocityIterations, World2D::positionIterations);
    }

private:
    b2World world{b2Vec2_zero};
};

/// A whole frame of the engine with one physics step in it, against that step alone.
void BodiesInACrush(benchmark::State& state) {
    HeadlessPlatform platform({});
    Engine engine(platform);
    engine.Boot({.scenes = {{"Crush", Crush}}});
    BareCrush bare;

    Stopwatch engineFrames, bareSteps;
    for ([[maybe_unused]] const auto lap : state) {
        engineFrames.Time([&] { engine.RunFrame(Time::physicsStep); });
        bareSteps.Time([&] { bare.Step(); });
    }

    state.counters["engine_ms"] = engineFrames.Median();
    state.counters["bare_ms"] = bareSteps.Median();
    state.counters["ratio"] = engineFrames.Median() / bareSteps.Median();
}

BENCHMARK(BodiesInACrush)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace cog
