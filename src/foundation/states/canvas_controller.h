#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "foundation/states/scene_state.h"

namespace cog {

class Camera;
class Canvas;
class CanvasGroup;
class ICanvasAnimator;

/// Shows, hides and orders a canvas as the state of its context is pushed, popped and moved.
class CanvasController : public AbstractBehaviour,
                         public IOnStateActivate,
                         public IOnStateDeactivate,
                         public IOnStateBecomeTopmost,
                         public IOnStateResignTopmost,
                         public IOnStateSortingOrderChanged {
public:
    void OnWake() override;
    void OnEnable() override;

    void Do(IOnStateActivate::Tag) override;
    void Do(IOnStateDeactivate::Tag) override;
    void Do(IOnStateBecomeTopmost::Tag) override;
    /// A covered canvas stays interactable: notices and flying icons lie above the board without locking it.
    void Do(IOnStateResignTopmost::Tag) override {}
    void Do(IOnStateSortingOrderChanged::Tag, int order) override;

    cog::Canvas* Canvas = nullptr;
    cog::CanvasGroup* CanvasGroup = nullptr;
    /// A camera that served only to lay the canvas out; it is removed at wake, or disabled if it is to be
    /// kept.
    Ref<Camera> EditorCamera;
    bool isKeepCamera = false;

private:
    void RetireEditorCamera();

    Injected<ISceneState> state{this};
    OptionalInjected<ICanvasAnimator> animator{this};
};

} // namespace cog
