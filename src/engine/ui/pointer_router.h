#pragma once

#include "engine/runtime/system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_events.h"

namespace cog {

/// The object that a tap at a screen pixel would click, or null.
SceneObject* ClickReceiverAt(Vector2 pixel);

/// Turns the finger into the press, click and drag events of the UI. It does nothing while no finger is down.
class PointerRouter final : public System {
public:
    void OnStage(Stage stage) override;

private:
    void Press();
    void Move();
    void Release();

    PointerEvent event;
    /// Who gets each kind of event during this touch.
    Ref<SceneObject> pressed;
    Ref<SceneObject> clicked;
    Ref<SceneObject> dragged;
    bool isDragging = false;
};

} // namespace cog
