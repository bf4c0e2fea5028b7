/*
 * Assembles the match scene from the builders of its parts. BattleScene sets up the camera and the
 * core services first, then the background, boards and store, the armies, and finally windows,
 * notices, pointers and phases. Each builder adds its own objects to the one scene passed through
 * them all.
 */
#include "scenes/battle/battle_scene.h"

#include "engine/runtime/engine.h"
#include "foundation/input/touch_manager.h"
#include "foundation/states/scene_state_manager.h"
#include "match/settings/camera_mm.h"
#include "match/settings/game_setting_mm.h"
#include "scenes/battle/armies.h"
#include "scenes/battle/boards.h"
#include "scenes/battle/card_drag.h"
#include "scenes/battle/counters.h"
#include "scenes/battle/dials.h"
#include "scenes/battle/effects.h"
#include "scenes/battle/notices.h"
#include "scenes/battle/phases.h"
#include "scenes/battle/scenery.h"
#include "scenes/battle/stage.h"
#include "scenes/battle/store.h"
#include "scenes/battle/windows.h"
#include "scenes/shared/hand_pointers.h"
#include "scenes/theme/screens.h"

namespace cog {
namespace {

void AddCamera(SceneObject& scene) {
    SceneObject& object = scene.AddChild("Camera");
    object.SetLocalPosition({0, 0, -10});
    auto& camera = object.Add<Camera>();
    const Vector2 screen = ScreenSize();
    // Shows the whole stage on any screen. The second value is the width at which the stage's full
    // height fits; on a narrow screen it falls below the stage's width, which then decides.
    camera.width = std::max(stage::width, stage::height * screen.x / screen.y);
    object.Add<CameraMM>().mainCamera = &camera;
}

/// The state stack, with the scene's own state at the bottom; the finger; and the settings.
void AddCoreServices(SceneObject& scene) {
    SceneObject& services = scene.AddChild("Services");
    // The inner Add runs first, so the state already exists on the same object when the stack
    // takes its pointer.
    services.Add<SceneStateManager>().InitialStates = {&services.Add<SceneState>()};
    services.Add<TouchManager>();
    services.Add<GameSettingMM>();
}

/// All that the player builds with.
void AddWorkshop(SceneObject& scene) {
    AddBoards(scene);
    AddPlayerDial(scene);
    // Counters and store share this canvas. The counters go in first, because their back wall has
    // to lie behind the store's cards.
    const Canvas& canvas = theme::StateCanvas(scene);
    AddCounters(scene, canvas);
    AddStore(canvas);
    AddCardDrag(scene);
}

} // namespace

void BattleScene(SceneObject& scene) {
    AddCamera(scene);
    AddCoreServices(scene);
    AddBackground(scene);
    AddWorkshop(scene);
    AddEffects(scene);
    AddOpponent(scene);
    AddArmies(scene);
    AddWindows(scene);
    AddNotices(scene);
    AddHandPointers(scene);
    AddPhases(scene);
}

} // namespace cog
