#pragma once

#include "foundation/base/button_action.h"
#include "foundation/states/scene_state_manager.h"

namespace cog {

/// A button that pushes a state.
class PushStateButton : public ButtonAction {
public:
    SceneState* State = nullptr;

private:
    void OnClick() override { manager->Push(*State); }

    Injected<ISceneStateManager> manager{this};
};

/// A button that pops the state which it sits in.
class PopCurrentStateButton : public ButtonAction {
    void OnClick() override { manager->Pop(*state); }

    Injected<ISceneStateManager> manager{this};
    Injected<ISceneState> state{this};
};

} // namespace cog
