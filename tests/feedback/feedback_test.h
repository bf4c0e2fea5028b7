#pragma once

#include "engine/graphics/camera.h"
#include "foundation/input/touch_manager.h"
#include "foundation/states/scene_state_manager.h"
#include "scenes/theme/theme.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace cog {

/// A scene with a camera, the touch service and a state stack on a main state, for a test to add to.
class FeedbackTest : public EngineTest {
protected:
    /// Builds the scene and runs its first frame.
    void Stage(const Recipe& contents) {
        Boot([&](SceneObject& scene) {
            SceneObject& eye = scene.AddChild("Camera");
            eye.SetLocalPosition({0, 0, -10});
            eye.Add<Camera>().background = Color::Hex(0x4CB944);
            scene.Add<TouchManager>();
            stack = &scene.Add<SceneStateManager>();
            stack->InitialStates = {&scene.Add<SceneState>()};
            contents(scene);
        });
        RunFrames();
    }

    SceneObject& Named(std::string_view name) { return *engine->Scene().FindObject(name); }

    /// Whether the first state at or below the named object is on the stack.
    bool IsPushed(std::string_view name) { return Named(name).GetInChildren<SceneState>().IsVisible(); }

    /// Pushes a new state over all others and lets the stack notice.
    void Cover() {
        stack->Push(engine->Scene()
                        .AddChild("Cover", [](SceneObject& cover) { theme::MakeLayer(cover); })
                        .Get<SceneState>());
        RunFrames();
    }

    SceneStateManager* stack = nullptr;
};

MATCHER_P(IsAt, point, "") {
    return glm::distance(Vector2(arg), Vector2(point)) < 0.5f;
}

} // namespace cog
