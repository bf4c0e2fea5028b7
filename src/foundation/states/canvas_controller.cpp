/*
 * Ties a canvas to the state of its context. It wakes hidden and closed to raycasts, and the
 * handlers subscribed in OnEnable then show and hide it, through the animator if one is bound and
 * at once otherwise.
 */
#include "foundation/states/canvas_controller.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "foundation/states/canvas_animator.h"

namespace cog {

void CanvasController::OnWake() {
    CanvasGroup->blocksRaycasts = false;
    CanvasGroup->alpha = 0;
    if (EditorCamera)
        RetireEditorCamera();
}

void CanvasController::RetireEditorCamera() {
    // A canvas drawn by this camera turns into an overlay first, as the camera is about to be
    // disabled or destroyed.
    if (Canvas->renderMode == RenderMode::ScreenCamera && Canvas->camera == EditorCamera)
        Canvas->renderMode = RenderMode::ScreenOverlay;
    if (isKeepCamera)
        EditorCamera->SetEnabled(false);
    else
        EditorCamera->DestroyComponent();
}

void CanvasController::OnEnable() {
    Observe(state->OnBecomeTopmost);
    Observe(state->OnResignTopmost);
    Observe(state->OnActivate);
    Observe(state->OnDeactivate);
    Observe(state->OnSortingOrderChanged);
}

void CanvasController::Do(IOnStateActivate::Tag) {
    CanvasGroup->blocksRaycasts = true;
    if (animator)
        animator->AnimateAppear(*Canvas, *CanvasGroup);
    else
        CanvasGroup->alpha = 1;
}

void CanvasController::Do(IOnStateDeactivate::Tag) {
    // Switched off before the fade starts, so a canvas on its way out takes no more clicks.
    CanvasGroup->blocksRaycasts = false;
    if (animator)
        animator->AnimateDisappear(*Canvas, *CanvasGroup);
    else
        CanvasGroup->alpha = 0;
}

void CanvasController::Do(IOnStateBecomeTopmost::Tag) {
    CanvasGroup->interactable = true;
}

void CanvasController::Do(IOnStateSortingOrderChanged::Tag, int order) {
    Canvas->sortingOrder = order;
}

} // namespace cog
