#pragma once

#include "foundation/states/scene_state_manager.h"

namespace cog {

/// A scene state that a service keeps on the stack while it shows something. However often it is held, it is
/// pushed once.
class HeldState {
public:
    explicit HeldState(Component* owner) : sceneStateManager(owner) {}

    /// Takes the first state on `object` or its active descendants.
    void FindUnder(const SceneObject& object) { state = &object.GetInChildren<SceneState>(); }

    bool IsHeld() const { return isOnSceneState; }
    void Hold();
    /// Holds it, and brings it back to the top if another state has covered it.
    void HoldOnTop();
    void Release();

    SceneState* state = nullptr;

private:
    Injected<ISceneStateManager> sceneStateManager;
    bool isOnSceneState = false;
};

} // namespace cog
