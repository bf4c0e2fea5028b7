/*
 * Fades a canvas group's alpha to 1 or 0 with a tween, killing the group's earlier tween first so
 * that two never write the alpha at once.
 */
#include "foundation/states/canvas_animator.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace cog {
namespace {

void FadeTo(CanvasGroup& group, float alpha, float seconds) {
    tween::Kill(group);
    tween::Field(group, group.alpha, alpha, seconds);
}

} // namespace

void FadeCanvasAnimator::AnimateAppear(Canvas&, CanvasGroup& canvasGroup) {
    FadeTo(canvasGroup, 1, AppearDuration);
}

void FadeCanvasAnimator::AnimateDisappear(Canvas&, CanvasGroup& canvasGroup) {
    FadeTo(canvasGroup, 0, DisappearDuration);
}

} // namespace cog
