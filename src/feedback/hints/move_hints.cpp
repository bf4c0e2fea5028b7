/*
 * Drives the hands of the hints that show a movement: a figure eight stepped each frame in game
 * time, and trips between two world points run as real-time tweens. World points become canvas
 * positions once, when a trip starts, so the hand does not follow a point or camera that moves
 * later.
 */
#include "feedback/hints/move_hints.h"

#include "engine/runtime/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas.h"
#include "feedback/common/hand_moves.h"
#include "feedback/common/screen_points.h"

namespace cog {
namespace {

Vector2 OnCanvasOf(const Component& hint, Vector3 posMir) {
    return MirToCanvas(hint.Object().GetInChildren<Canvas>(), posMir);
}

} // namespace

void Move8UIManager::OnFrame() {
    // The angle stands still while the hint is hidden, so the hand later carries on from where it
    // stopped.
    if (isShow())
        RT_hand->SetAnchoredPosition(FigureEight(t += Time::Delta() * speed, w, h));
}

void MoveTargetUIManager::ShowMove(Vector3 posMir1, Vector3 posMir2) {
    // A round lasts dur plus a half-second rest at the target, 1 second by default, before it
    // starts over.
    Play(tween::NewSequence(*this)
             .Then(tween::MoveAnchored(*ui_hand, OnCanvasOf(*this, posMir2), dur)
                       .From(OnCanvasOf(*this, posMir1)))
             .Wait(0.5f)
             .Loop()
             .RealTime());
}

void ChoiceUIManager::ShowMove(Vector3 posMir1, Vector3 posMir2, Sprite sprite1, Sprite sprite2) {
    const Vector2 first = OnCanvasOf(*this, posMir1);
    const Vector2 second = OnCanvasOf(*this, posMir2);
    image1->sprite = sprite1;
    image2->sprite = sprite2;
    image1->GetRect().SetAnchoredPosition(first);
    image2->GetRect().SetAnchoredPosition(second);
    Play(MoveBackAndForth(*this, *ui_hand, first, second, dur));
}

void ChoiceUIManager::OneMove(Vector3 posMir1, Vector3 posMir2, float durThis) {
    image1->Object().SetActive(false);
    image2->Object().SetActive(false);
    // The last step goes through HideMove because Play holds the hint's state; without it the hint
    // would stay up after the trip.
    Play(tween::NewSequence(*this)
             .Then(tween::MoveAnchored(*ui_hand, OnCanvasOf(*this, posMir2), durThis)
                       .From(OnCanvasOf(*this, posMir1)))
             .Call([this] { HideMove(); })
             .RealTime());
}

} // namespace cog
