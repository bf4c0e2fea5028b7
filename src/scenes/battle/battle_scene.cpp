#include "scenes/battle/battle_scene.h"

#include "engine/runtime/engine.h"
#include "foundation/input/touch_manager.h"
#include "foundation/states/scene_state_manager.h"
#include "match/settings/camera_mm.h"
#include "scenes/battle/stage.h"

#include <fmt/format.h>

namespace cog {
namespace {

void AddCamera(SceneObject& scene) {
    SceneObject& object = scene.AddChild("Camera");
    object.SetLocalPosition({0, 0, -10});
    auto& camera = object.Add<Camera>();
    const Vector2 screen = ScreenSize();
    camera.width = std::max(stage::width, stage::height * screen.x / screen.y);
    object.Add<CameraMM>().mainCamera = &camera;
}

/// The state stack, with the scene's own state at the bottom, and the finger.
void AddCoreServices(SceneObject& scene) {
    SceneObject& services = scene.AddChild("Services");
    services.Add<SceneStateManager>().InitialStates = {&services.Add<SceneState>()};
    services.Add<TouchManager>();
}

void AddBackground(SceneObject& scene) {
    SceneObject& land = scene.AddChild("Background");
    stage::Prop(land, "Ground", "field/ground", {SortingLayer::Background, 0});
    for (const char* corner : {"upper_left", "upper_right", "lower_left", "lower_right"})
        stage::Prop(land, "Trees", fmt::format("field/trees_{}", corner), {SortingLayer::Background, 10});
}

} // namespace

void BattleScene(SceneObject& scene) {
    AddCamera(scene);
    AddCoreServices(scene);
    AddBackground(scene);
}

} // namespace cog
