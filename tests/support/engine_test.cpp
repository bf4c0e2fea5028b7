/*
 * Drives the engine by hand: an input is handed over first and a frame runs after it, so its
 * effect can be checked once the call returns.
 */
#include "support/engine_test.h"

namespace cog {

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
        // The clock moves before the engine does, so the frame already sees the new time.
        platform.AdvanceUtc(frameTime);
        engine->RunFrame(frameTime);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to the nearest frame, so 0.3 seconds are 18 frames even if the division falls just
    // short.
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
