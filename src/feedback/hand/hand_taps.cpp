/*
 * Plays two pointer gestures at canvas positions: a clip on a pooled object, and a tween loop in
 * which a resting hand and a pressed hand take turns over a ring. Starting either one first ends
 * what it was playing, so a restart needs no separate stop. A one-shot tap reports to the manager
 * when its clip ends, while the loop runs until EndClick.
 */
#include "feedback/hand/hand_taps.h"

namespace cog {

void HandAnimation::StartTap(Vector2 posCANCAS, bool isOneTab) {
    StopTap();
    UiRect::Of(Object()).SetAnchoredPosition(posCANCAS);
    Object().SetActive(true);
    PlayOptions options{.speed = handManager->SPEED_ANIM()};
    if (isOneTab)
        options.onEnd = [this] {
            StopTap();
            handManager->End_handAnimation(*this);
        };
    Object().GetInChildren<ClipPlayer>().Play(*TapHand, std::move(options));
}

void HandAnimation::StopTap() {
    Object().GetInChildren<ClipPlayer>().Stop();
    Object().SetActive(false);
}

void HandClick::OnWake() {
    // Each cycle starts and ends at this spot, so it has to be read before a loop moves the hand.
    hand_just_localPos = hand_just->LocalPosition();
}

void HandClick::EndClick() {
    mySequence.Kill();
    hand_all->Object().SetActive(false);
    isWork = false;
}

void HandClick::Start(Vector2 posCANCAS, Timing timing) {
    isWork = true;
    hand_all->SetAnchoredPosition(posCANCAS);
    hand_all->Object().SetActive(true);
    ShowPressed(false);
    // A loop cut short can leave the hand midway, and the next has to start from rest.
    hand_just->SetLocalPosition(hand_just_localPos);
    mySequence.Kill();
    // A click cycle takes 0.5 + 0.2 + 0.3 + 0.5 = 1.5 seconds, a hold 0.5 + 0.2 + 2 + 0.01 = 2.71.
    mySequence = tween::NewSequence(*this)
                     .Then(tween::MoveLocal(*hand_just, hand_click->LocalPosition(), 0.5f).Ease(Ease::InQuad))
                     .Call([this] { ShowPressed(true); })
                     .Then(tween::Scale(*hand_krug, 1, 0.2f).From(0).Ease(Ease::OutBack))
                     .Wait(timing.pause)
                     .Call([this, timing] {
                         // The ring shrinks on a tween outside the sequence, so the hand lifts
                         // meanwhile instead of waiting for it.
                         ShowPressed(false);
                         tween::Scale(*hand_krug, 0, timing.ringOut).Ease(Ease::Linear);
                     })
                     .Then(tween::MoveLocal(*hand_just, hand_just_localPos, timing.lift))
                     .Loop();
}

void HandClick::ShowPressed(bool isPressed) {
    hand_click->SetActive(isPressed);
    hand_just->SetActive(!isPressed);
}

} // namespace cog
