/*
 * Compares the engine drawing 2000 moving sprites with `BareBatch` drawing the same quads. Both
 * sides get their positions from `PositionOf`, which depends only on the sprite's index and the
 * current time. Each lap times a full engine frame, then a bare one, then an engine update without
 * drawing, which tells how much of the frame is not GL.
 */
#include "bare_batch.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/runtime/engine.h"
#include "platform/gl/offscreen_renderer.h"
#include "platform/headless/headless_platform.h"
#include "stopwatch.h"
#include "support/allocation_counter.h"

#include <benchmark/benchmark.h>

namespace cog {
namespace {

constexpr int spriteCount = 2000;
constexpr const char* spriteName = "units/unit_sword_player_head";

/// Where a sprite is now: each one circles a spot of its own on the screen.
Vector2 PositionOf(int index) {
    // Seeding with the index gives a sprite the same centre in every call, so no positions need to
    // be stored.
    Random random(index);
    const Vector2 centre{random.Range(-12, 12), random.Range(-23, 23)};
    // The index also shifts the phase, so that the sprites do not all move in step.
    const float angle = static_cast<float>(Time::Now()) + index;
    return centre + Vector2(std::cos(angle), std::sin(angle));
}

struct Mover : Component {
    void OnFrame() override { Object().SetLocalPosition({PositionOf(Object().SiblingIndex()), 0}); }
};

void Crowd(SceneObject& scene) {
    for (int i = 0; i < spriteCount; ++i) {
        SceneObject& object = scene.AddChild("Sprite");
        object.Add<Mover>();
        // The layer that has to be sorted anew in every frame.
        object.Add<SpriteRenderer>(Sprite::Find(spriteName)).sortingLayer = SortingLayer::Unit;
    }
    // Added last, so that the sprites keep the sibling indices 0 to 1999, the same numbers that
    // the bare loop counts through.
    scene.AddChild("Camera").Add<Camera>().Object().SetLocalPosition({0, 0, -10});
}

/// A whole frame of the engine against a bare loop that draws the same quads. The two take turns, so that
/// both meet the same load on the machine.
void MovingSprites(benchmark::State& state) {
    HeadlessPlatform platform({});
    OffscreenRenderer renderer(platform.screenSize);
    // Its constructor already calls GL, so it has to come after the renderer.
    BareBatch bare(Sprite::Find(spriteName), spriteCount);
    Engine engine(platform);
    engine.Boot({.scenes = {{"Crowd", Crowd}}});

    // All sprites share one image, so the first one's rectangle does for all.
    const Rect shape = engine.Scene().GetInChildren<SpriteRenderer>().LocalRect();
    // Clip space is 2 wide and 2 high. With a width of 20 and an aspect of 0.5 the factors are 0.1
    // and 0.05, so the point (10, 20) lands on the corner (1, 1).
    const Vector2 toClipSpace = Vector2(1, Camera::Main()->Aspect()) * 2.0f / Camera::Main()->width;
    const auto bareFrame = [&] {
        for (int i = 0; i < spriteCount; ++i) {
            const Vector2 position = PositionOf(i);
            bare.Add({(position + shape.min) * toClipSpace, (position + shape.max) * toClipSpace});
        }
        bare.Draw();
    };

    Stopwatch engineFrames, updates, bareFrames;
    std::size_t allocations = 0;
    const DrawList* list = nullptr;
    const auto update = [&] {
        engine.RunFrame(1.0f / 60);
        list = &engine.Get<Graphics>().BuildFrame();
    };
    // One untimed round of each side keeps the costs of first use out of the laps.
    update();
    renderer.Draw(*list);
    bareFrame();

    for ([[maybe_unused]] const auto lap : state) {
        engineFrames.Time([&] {
            const AllocationCounter counter;
            update();
            renderer.Draw(*list);
            // A sum over all laps, not a figure per frame.
            allocations += counter.Count();
        });
        bareFrames.Time(bareFrame);
        // This runs a further engine frame that is never drawn, so the time moves on twice in a
        // lap.
        updates.Time(update);
    }

    state.counters["engine_ms"] = engineFrames.Median();
    state.counters["of_which_not_gl_ms"] = updates.Median();
    state.counters["bare_ms"] = bareFrames.Median();
    state.counters["ratio"] = engineFrames.Median() / bareFrames.Median();
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["draw_calls"] = renderer.DrawCalls();
}

BENCHMARK(MovingSprites)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace cog
