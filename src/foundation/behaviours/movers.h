#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "foundation/behaviours/space.h"
#include "foundation/input/touch_manager.h"
#include "foundation/states/scene_state.h"

namespace cog {

/// Slides its object sideways with the finger.
class DvigPL : public AbstractBehaviour, public IOnTouchCurrentHorizontal {
public:
    void OnEnable() override { Observe(touchManager->OnTouchCurrentHorizontal); }
    void Do(IOnTouchCurrentHorizontal::Tag, float CoefficientMove_width,
            float CoefficientMove_hight) override;

private:
    Injected<ITouchManager> touchManager{this};
};

/// Spins its object, in real time, while updates reach its state.
class DvigRot : public AbstractBehaviour, public IOnUpdate {
public:
    void OnEnable() override { Observe(sceneState->OnUpdate); }
    void Do(IOnUpdate::Tag, float timeDelta) override;

    /// Degrees per second.
    Vector3 plusRot;
    Space space = Space::Self;

private:
    Injected<ISceneState> sceneState{this};
};

/// Keeps its object's forward axis pointing at the main camera, or straight away from it.
class LookToCamera : public AbstractBehaviour, public IOnLateUpdate {
public:
    void OnWake() override;
    void OnEnable() override { Observe(sceneState->OnLateUpdate); }
    void Do(IOnLateUpdate::Tag, float timeDelta) override;

    bool isInverst = false;

private:
    Injected<ISceneState> sceneState{this};
    Ref<SceneObject> TRF_mainCamera;
};

} // namespace cog
