#include "engine/runtime/engine.h"

#include "engine/scene/guard.h"
#include "engine/scene/lifecycle.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>

namespace cog {
namespace {

/// Left to itself, the allocator keeps as much as the largest scene ever needed for the rest of the run.
void ReleaseFreeMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

} // namespace

Engine::Engine(Platform& platform)
    : platform(platform), realRandom(platform.RandomSeed()), integerRandom(realRandom.Next()) {
    if (current)
        throw std::logic_error("another engine is running");
    current = this;
    lifecycle = std::make_unique<Lifecycle>([this] {
        for (std::size_t i = 0; i < systems.size(); ++i)
            systems[i].second->OnObjectsExpired();
    });
}

Engine::~Engine() {
    Unload();
    lifecycle->Doom(Root());
    lifecycle->DestroyDoomed();
    // Last made, first gone: a system may use those it found in its constructor.
    while (!systems.empty())
        systems.pop_back();
    current = nullptr;
}

void Engine::Boot(SceneCatalog game) {
    catalog = std::move(game);
    lifecycle->LaunchRoot(catalog.surviving);
    lifecycle->LaunchScene(catalog.scenes.at(0), scene);
}

void Engine::RunFrame(float realSeconds) {
    AdvanceClock(realSeconds);
    FinishLoad();
    input.BeginFrame();
    RunStage(Stage::Input);
    lifecycle->RunStarts();
    RunPhysics();
    lifecycle->RunFrameSteps();
    RunStage(Stage::Tasks);
    RunStage(Stage::Tweens);
    // What was made during the frame starts before it is first drawn.
    lifecycle->RunStarts();
    lifecycle->RunLateSteps();
    lifecycle->DestroyDoomed();
    RunStage(Stage::Layout);
}

std::shared_ptr<const SceneLoad> Engine::LoadScene(int index) {
    if (index < 0 || index >= SceneCount())
        throw std::out_of_range(fmt::format("there is no scene {}", index));
    if (!load)
        load = std::make_shared<SceneLoad>();
    load->index = index;
    return load;
}

std::shared_ptr<const SceneLoad> Engine::LoadScene(std::string_view name) {
    const auto found = std::ranges::find(catalog.scenes, name, &Template::name);
    if (found == catalog.scenes.end())
        throw std::out_of_range(fmt::format("there is no scene \"{}\"", name));
    return LoadScene(static_cast<int>(found - catalog.scenes.begin()));
}

SceneObject& Engine::Root() const {
    return lifecycle->Root();
}

void Engine::AdvanceClock(float realSeconds) {
    clock.realDelta = std::clamp(realSeconds, 0.0f, Time::longestFrame);
    clock.delta = clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    clock.physicsDebt += clock.delta;
    ++clock.frame;
}

void Engine::FinishLoad() {
    const std::shared_ptr<SceneLoad> finishing = std::exchange(load, nullptr);
    if (!finishing)
        return;
    Unload();
    sceneIndex = finishing->index;
    // Done before the scene wakes, since the scene may ask for the next load at once.
    finishing->progress = 1;
    finishing->isDone = true;
    Guarded(nullptr, [&] { lifecycle->LaunchScene(catalog.scenes[sceneIndex], scene); });
    ReleaseFreeMemory();
}

void Engine::Unload() {
    if (scene)
        scene->Destroy();
    lifecycle->DestroyDoomed();
}

void Engine::RunPhysics() {
    const float frameDelta = std::exchange(clock.delta, Time::physicsStep);
    for (; clock.physicsDebt >= Time::physicsStep; clock.physicsDebt -= Time::physicsStep) {
        lifecycle->RunPhysicsSteps();
        RunStage(Stage::Physics);
    }
    clock.delta = frameDelta;
}

void Engine::RunStage(Stage stage) {
    // By index, since one system's work may bring another into being.
    for (std::size_t i = 0; i < systems.size(); ++i)
        Guarded(nullptr, [&] { systems[i].second->OnStage(stage); });
}

} // namespace cog
