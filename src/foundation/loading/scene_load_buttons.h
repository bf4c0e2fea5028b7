#pragma once

#include "foundation/base/button_action.h"
#include "foundation/loading/scene_manager.h"

namespace cog {

/// A button that loads a scene by its name.
class SceneLoadButton : public ButtonAction {
public:
    std::string SceneName;

private:
    void OnClick() override { sceneManager->LoadSceneAsync(SceneName); }

    Injected<ISceneManager> sceneManager{this};
};

/// A button that loads a scene by its build index.
class SceneLoadButton_int : public ButtonAction {
public:
    int n_SceneName = 0;

private:
    void OnClick() override { sceneManager->LoadSceneAsync(n_SceneName); }

    Injected<ISceneManager> sceneManager{this};
};

} // namespace cog
