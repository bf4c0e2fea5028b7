#include "support/engine_test.h"

#include "engine/core/log.h"

namespace cog {

EngineTest::EngineTest() {
    Log::SetSink([this](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info)
            (level == LogLevel::Error ? errors : warnings).emplace_back(message);
    });
}

EngineTest::~EngineTest() {
    engine.reset();
    Log::SetSink({});
    for (const std::string& error : errors)
        ADD_FAILURE() << "logged error: " << error;
}

SceneObject& EngineTest::Boot(Recipe scene, Recipe surviving) {
    return Boot(SceneCatalog{std::move(surviving), {{"Test", std::move(scene)}, {"Empty"}}});
}

SceneObject& EngineTest::Boot(SceneCatalog catalog) {
    engine.emplace(platform);
    engine->Boot(std::move(catalog));
    return engine->Scene();
}

void EngineTest::UnloadScene() {
    engine->LoadScene(1);
    RunFrames();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        platform.AdvanceUtc(frameTime);
        engine->RunFrame(frameTime);
    }
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / frameTime));
}

void EngineTest::Press(Vector2 position) {
    engine->input.PressPointer(position);
    RunFrames();
}

void EngineTest::Move(Vector2 position) {
    engine->input.MovePointer(position);
    RunFrames();
}

void EngineTest::Release() {
    engine->input.ReleasePointer();
    RunFrames();
}

void EngineTest::Tap(Vector2 position) {
    Press(position);
    Release();
}

} // namespace cog
