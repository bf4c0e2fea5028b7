/*
 * Shows where to tap by switching marks on and off. The blinking marks are timed by MarkBlink,
 * which the scene's update advances: Restart only arms a blink, and Advance lights the mark and
 * puts it out. The target mark is timed by a tween sequence instead, and is placed from world or
 * pixel points.
 */
#include "feedback/hints/tap_hints.h"

#include "engine/ui/canvas.h"
#include "feedback/common/screen_points.h"

namespace cog {

void MarkBlink::Restart(SceneObject& mark) {
    mark.SetActive(false);
    framesToShow = 2;
    // Cancels a pending hide, so that an earlier tap cannot cut the new blink short.
    secondsToHide = -1;
}

// The hide is checked before the show, so the step that lights the mark does not count against its
// time. With 0.5 seconds to show and steps of 0.25, the mark lights on the second call and goes
// out on the fourth.
void MarkBlink::Advance(SceneObject& mark, float timeDelta, float secondsShown) {
    if (secondsToHide > 0 && (secondsToHide -= timeDelta) <= 0)
        mark.SetActive(false);
    if (framesToShow > 0 && --framesToShow == 0) {
        mark.SetActive(true);
        secondsToHide = secondsShown;
    }
}

void OneTapUIManager::OnStart() {
    GOB_tapL->SetActive(false);
    GOB_tapR->SetActive(false);
}

void OneTapUIManager::Do(IOnUpdate::Tag, float timeDelta) {
    left.Advance(*GOB_tapL, timeDelta, Hide_acrossSec);
    right.Advance(*GOB_tapR, timeDelta, Hide_acrossSec);
}

void TwoTapUIManager::OnWake() {
    TapHint::OnWake();
    // Timers and marks are matched by index, so the list of marks must keep its length from here
    // on.
    blinks.resize(GOBs_tap.size());
}

void TwoTapUIManager::OnStart() {
    for (SceneObject* mark : GOBs_tap)
        mark->SetActive(false);
}

void TwoTapUIManager::Do(IOnUpdate::Tag, float timeDelta) {
    // The timers stand still while the hint is hidden, and a blink under way resumes when it shows
    // again.
    if (isShow())
        for (std::size_t i = 0; i < blinks.size(); ++i)
            blinks[i].Advance(*GOBs_tap[i], timeDelta, Hide_acrossSec);
}

void TapTargetUIManager::ShowTap() {
    if (SET_isWork)
        hintState.Hold();
}

void TapTargetUIManager::HideTap() {
    // Hide before clearing SET_isWork: once it is false, this call leaves the state held.
    if (SET_isWork)
        hintState.Release();
}

void TapTargetUIManager::Tab(Vector3 posMir) {
    if (SET_isWork)
        Place(MirToPixel(posMir), true);
}

void TapTargetUIManager::TabOne(Vector3 posMir) {
    Flash(MirToPixel(posMir), 0.5f);
}

void TapTargetUIManager::Place(Vector2 posPixel, bool isShown) {
    target->SetAnchoredPosition(PixelToCanvas(Object().GetInChildren<Canvas>(), posPixel));
    target->Object().SetActive(isShown);
}

void TapTargetUIManager::Flash(Vector2 posPixel, float seconds) {
    if (!SET_isWork)
        return;
    Place(posPixel, false);
    // The previous flash may still have its hide to come, which would put the new mark out early.
    mySequence.Kill();
    mySequence = tween::NewSequence(*this)
                     .Wait(0.01f)
                     .Call([this] { target->Object().SetActive(true); })
                     .Wait(seconds)
                     .Call([this] { target->Object().SetActive(false); });
}

} // namespace cog
