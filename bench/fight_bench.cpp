/*
 * Measures a frame of a running battle against a bare Box2D step over the same bodies.
 * `StageFight` boots the engine and brings the fight under way, `BareFight` builds a twin for each
 * unit, and `Fight` times both in turn. Before each lap the twins take over the units' positions
 * and velocities, so both sides step from the same state. The twins point at bodies in the
 * engine's scene, so the engine and its units must outlive them.
 */
#include "engine/core/enum_names.h"
#include "engine/graphics/graphics.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/world2d.h"
#include "engine/runtime/engine.h"
#include "foundation/store/data_main_manager.h"
#include "match/army/unit_mm.h"
#include "match/dial/krug_mm.h"
#include "match/opponent/enemy_mm.h"
#include "match/timer/time_mm.h"
#include "match/units/unit_one.h"
#include "platform/headless/headless_platform.h"
#include "progress/combat/combat_manager.h"
#include "progress/kinds/scene_index.h"
#include "scenes/game_catalog.h"
#include "stopwatch.h"
#include "support/allocation_counter.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace cog {
namespace {

// The time is simulated, in frames of exactly one physics step, and does not wait for the clock. A
// length that is no multiple of the step is rounded up to the next one.
void RunSeconds(Engine& engine, float seconds) {
    for (float run = 0; run < seconds; run += Time::physicsStep)
        engine.RunFrame(Time::physicsStep);
}

/// Starts a match, and in its build phase, made endless, a fight of every type in which nobody falls.
std::vector<UnitOne*> StageFight(Engine& engine, std::size_t armySize) {
    SceneCatalog catalog = GameCatalog();
    // An empty recipe keeps the start scene from building anything, so the battle scene is loaded
    // by hand below.
    catalog.scenes[scene_index::start].recipe = [](SceneObject&) {};
    engine.Boot(std::move(catalog));
    engine.Scene().Context().Resolve<ICombatManager>().COMBAT_isInit = true;
    engine.Scene().Context().Resolve<IDataMainManager>().SetDataMain(DataMainPeremen::nLevel, 2, false);
    engine.LoadScene(scene_index::battle);
    RunSeconds(engine, 5);

    const Container& services = engine.Scene().Context();
    services.Resolve<TimeMM>().StartTime(1e6f, [] {});
    services.Resolve<EnemyMM>().ProcessGame_stop();
    services.Resolve<KrugMM>().FinishProcess();

    std::vector<TypeUnit> army;
    // Goes round the types in their order until the army is full, and may stop in mid-round: with
    // ten usable types, 25 units would be two full rounds and the first five again.
    while (army.size() < armySize)
        for (const TypeUnit type : EnumValues<TypeUnit>())
            if (type != TypeUnit::not_ && army.size() < armySize)
                army.push_back(type);
    auto& armies = services.Resolve<UnitMM>();
    armies.Deploy(army, army, 1);
    const std::vector<UnitOne*> units = armies.Object().FindAllInChildren<UnitOne>();
    // A unit that was destroyed during the laps would leave `BareFight` with a dangling pointer to
    // its body.
    for (UnitOne* unit : units)
        unit->health = unit->health_future = 1e7f;
    RunSeconds(engine, 1.5f);
    armies.GoBattle();
    // Lets the fight develop, so that the laps do not measure its opening moments.
    RunSeconds(engine, 5);
    return units;
}

/// The same bodies in Box2D alone, put where the units are before each step.
class BareFight {
public:
    explicit BareFight(const std::vector<UnitOne*>& units) {
        // Box2D then skips its time-of-impact phase, and a step is only the plain solver's work.
        world.SetContinuousPhysics(false);
        for (const UnitOne* unit : units) {
            b2BodyDef definition;
            // A kinematic body is not moved by contacts, and as a sensor, set below, a tower
            // reports overlaps without pushing anyone away.
            definition.type = unit->isTower ? b2_kinematicBody : b2_dynamicBody;
            definition.fixedRotation = true;
            definition.position = ToBox(unit->Get_pos2());
            b2CircleShape circle;
            circle.m_radius = unit->Object().Get<CircleCollider2D>().radius;
            b2Body* body = world.CreateBody(&definition);
            body->CreateFixture(&circle, 1)->SetSensor(unit->isTower);
            twins.emplace_back(&unit->Object().Get<Body2D>(), body);
        }
    }

    void Follow() {
        for (const auto& [original, twin] : twins) {
            twin->SetTransform(ToBox(original->Position()), 0);
            // The solver's work depends on how the bodies press together, so positions alone would
            // not give a comparable step.
            twin->SetLinearVelocity(ToBox(original->Velocity()));
        }
    }

    void Step() { world.Step(Time::physicsStep, World2D::velocityIterations, World2D::positionIterations); }

private:
    b2World world{b2Vec2_zero};
    std::vector<std::pair<const Body2D*, b2Body*>> twins;
};

/// A frame of the battle scene, in everything but GL and with one physics step in it, against that step
/// alone.
void Fight(benchmark::State& state) {
    const TempFolder folder;
    HeadlessPlatform platform(folder.Path());
    Engine engine(platform);
    BareFight bare(StageFight(engine, state.range()));

    Stopwatch frames, bareSteps;
    int allocatingFrames = 0;
    for ([[maybe_unused]] const auto lap : state) {
        // Copying the state stays outside the timing, so that Box2D is not charged for it.
        bare.Follow();
        bareSteps.Time([&] { bare.Step(); });
        frames.Time([&] {
            // Lives only as long as the frame, so the stopwatch's own growing list is not counted.
            const AllocationCounter counter;
            engine.RunFrame(Time::physicsStep);
            engine.Get<Graphics>().BuildFrame();
            // Counts frames, not allocations: a frame that allocates 40 times adds 1.
            allocatingFrames += counter.Count() > 0;
        });
    }

    state.counters["frame_ms"] = frames.Median();
    state.counters["bare_ms"] = bareSteps.Median();
    state.counters["ratio"] = frames.Median() / bareSteps.Median();
    state.counters["allocating_frames"] = allocatingFrames;
}

BENCHMARK(Fight)->Arg(25)->Arg(125)->Iterations(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace cog
