/*
 * Sizes, scales and places a screen canvas so that it covers the screen, and keeps it listed in
 * `CanvasStack` while enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/runtime/engine.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/pointer_router.h"

namespace cog {

float Canvas::ScaleFactor() const {
    // A screen of 1080 by 2400 gives 3 and 3.75; the smaller wins, and `FitScreen` then makes the
    // rectangle 360 by 800.
    const Vector2 scales = ScreenSize() / referenceSize;
    return renderMode == RenderMode::World ? 1 : std::min(scales.x, scales.y);
}

void Canvas::OnAdded() {
    UiElement::OnAdded();
    FitScreen();
}

void Canvas::OnEnable() {
    // Once more, since whoever instantiated it may have given it a position.
    FitScreen();
    CanvasStack::Current().Add(*this);
    Engine::Current().Get<PointerRouter>();
}

void Canvas::OnDisable() {
    CanvasStack::Current().Remove(*this);
}

void Canvas::OnParentChanged() {
    FitScreen();
}

void Canvas::FitScreen() {
    const SceneObject* parent = Object().Parent();
    if (renderMode == RenderMode::World || (parent && parent->FindInParents<Canvas>()))
        return;
    GetRect().SetSize(ScreenSize() / ScaleFactor());
    // Divides out the parent's scale, so that the canvas ends up at the screen's factor whatever
    // it hangs under.
    Object().SetLocalScale(Vector3(ScaleFactor()) / (parent ? parent->WorldScale() : Vector3(1)));
    Object().SetRotation({1, 0, 0, 0});
    Object().SetPosition({ScreenSize() * GetRect().Pivot(), 0});
}

} // namespace cog
