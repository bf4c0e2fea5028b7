/*
 * Starts and stops the hand gestures and keeps the hand's state held meanwhile. A gesture takes
 * hold of the state through `Begin`, then starts its widget; the matching End or Hide call stops
 * the widget and asks `ReleaseIfIdle` whether the state can go. Taps use pointers that move
 * between a store and an active list instead of a single widget. `OnWake` has to come first, since
 * it finds the widgets and makes the pointers.
 */
#include "feedback/hand/hand_manager.h"

#include "feedback/common/screen_points.h"
#include "feedback/hand/hand_joysticks.h"
#include "feedback/hand/hand_strokes.h"
#include "feedback/hand/hand_sweeps.h"
#include "feedback/hand/hand_taps.h"

#include <algorithm>

namespace cog {

Vector2 IHandManager::FromMir(Vector3 posMir) const {
    // Goes by way of pixels, so a world point and the pixel it projects to give the same canvas
    // position.
    return FromPixel(MirToPixel(posMir));
}

Vector2 IHandManager::FromPixel(Vector2 posPIXEL) const {
    return PixelToCanvas(*Get_Camera_Canvas().second, posPIXEL);
}

void HandManager::OnWake() {
    const auto find = [this]<class T>(T*& part) { part = &Object().GetInChildren<T>(); };
    myCamera = Camera::Main();
    StateHandUI.FindUnder(Object());
    find(myCanvas);
    find(handInfinity);
    find(handHoriz);
    find(handJoystick);
    find(handJoystick2);
    find(handFollow);
    find(handPingPong);
    find(handSwipe);
    find(handSlider);
    find(handClick);
    // These four get the same hand, so two of them running at once would both move it.
    handFollow->handStatic = handPingPong->handStatic = handSwipe->handStatic = handSlider->handStatic =
        handStatic;

    // The pointers are made under `myCanvas`, so it must have been found by now.
    for (int i = 0; i < countHandAnim; ++i) {
        SceneObject& pointer = diContainer->Instantiate(pref_handAnimation, &myCanvas->Object());
        pointer.SetLocalScale(1);
        pointer.SetActive(false);
        handAnimS_store.push_back(&pointer.Get<HandAnimation>());
    }
}

void HandManager::OnStart() {
    handStatic->Object().SetActive(false);
    if (isForVideo_ShowFollow)
        tween::AfterReal(*this, 1, [this] { ShowFollow(); });
}

void HandManager::TabCanvas(Vector2 PosCANCAS, bool isOneTab) {
    Begin(&NextTapPointer()).StartTap(PosCANCAS, isOneTab);
}

// Takes a pointer from the store or, when all are out, reuses the oldest. With A and B active, the
// list [A, B] is rotated to [B, A] and A is returned, now counted as the newest. With no pointers
// at all, `at` throws.
HandAnimation& HandManager::NextTapPointer() {
    if (!handAnimS_store.empty()) {
        handAnimS_activ.push_back(handAnimS_store.back());
        handAnimS_store.pop_back();
    } else if (!handAnimS_activ.empty()) {
        std::ranges::rotate(handAnimS_activ, handAnimS_activ.begin() + 1);
    }
    return *handAnimS_activ.at(handAnimS_activ.size() - 1);
}

void HandManager::End_handAnimation(HandAnimation& handAnimation) {
    // A pointer that is no longer active, such as one that `TurnOff` took back, is not stored
    // again.
    if (std::erase(handAnimS_activ, &handAnimation) > 0)
        handAnimS_store.push_back(&handAnimation);
}

void HandManager::ClickCanvas(Vector2 PosCANCAS) {
    Begin(handClick).StartClick(PosCANCAS);
}

void HandManager::ClickEnd() {
    handClick->EndClick();
    ReleaseIfIdle();
}

void HandManager::HoldCanvas(Vector2 PosCANCAS) {
    // The same widget as for a click, so `ReleaseIfIdle` reads one `isWork` flag for both.
    Begin(handClick).StartHold(PosCANCAS);
}

void HandManager::HoldEnd() {
    handClick->EndHold();
    ReleaseIfIdle();
}

void HandManager::PingPongCanvas(Vector2 from, Vector2 to, float dur) {
    Begin(handPingPong).ShowPingPong(from, to, dur);
}

void HandManager::PingPongEnd() {
    handPingPong->HidePingPong();
    ReleaseIfIdle();
}

void HandManager::SwipeCanvas(Vector2 from, Vector2 to, float dur) {
    Begin(handSwipe).ShowSwipe(from, to, dur);
}

void HandManager::SwipeEnd() {
    handSwipe->HideSwipe();
    ReleaseIfIdle();
}

void HandManager::SliderCanvas(Vector2 from, Vector2 to, float dur) {
    Begin(handSlider).ShowSlider(from, to, dur);
}

void HandManager::SliderEnd() {
    handSlider->HideSlider();
    ReleaseIfIdle();
}

void HandManager::ShowInfinity() {
    Begin(handInfinity).Show();
}

void HandManager::HideInfinity() {
    handInfinity->Hide();
    ReleaseIfIdle();
}

void HandManager::ShowHoriz() {
    Begin(handHoriz).Show();
}

void HandManager::HideHoriz() {
    handHoriz->Hide();
    ReleaseIfIdle();
}

void HandManager::ShowFollow() {
    Begin(handFollow).Show();
}

void HandManager::HideFollow() {
    handFollow->Hide();
    ReleaseIfIdle();
}

void HandManager::ShowJoystick() {
    Begin(handJoystick).Show();
}

void HandManager::HideJoystick() {
    handJoystick->Hide();
    ReleaseIfIdle();
}

void HandManager::ShowJoystick2() {
    Begin(handJoystick2).Show();
}

void HandManager::HideJoystick2() {
    handJoystick2->Hide();
    ReleaseIfIdle();
}

void HandManager::TurnOff() {
    if (!StateHandUI.IsHeld())
        return;
    // The active list is emptied before the loop, so a call to `End_handAnimation` during
    // `StopTap` would neither disturb the loop nor store the pointer twice.
    for (HandAnimation* pointer : std::exchange(handAnimS_activ, {})) {
        pointer->StopTap();
        handAnimS_store.push_back(pointer);
    }
    HideInfinity();
    HideHoriz();
    HideFollow();
    PingPongEnd();
    SwipeEnd();
    SliderEnd();
    ClickEnd();
    // Released outright, because a joystick hint that is still on would make `ReleaseIfIdle` keep
    // the state.
    StateHandUI.Release();
}

// Every widget has to be counted here: a new gesture left out would lose the state as soon as
// another one ended.
void HandManager::ReleaseIfIdle() {
    const bool showsHint =
        handInfinity->isShow || handHoriz->isShow || handJoystick->isShow || handJoystick2->isShow;
    const bool movesHand =
        handFollow->isWork || handPingPong->isWork || handSwipe->isWork || handSlider->isWork;
    if (!showsHint && !movesHand && !handClick->isWork && handAnimS_activ.empty())
        StateHandUI.Release();
}

void HandCanvas::Do(IOnStateResignTopmost::Tag) {
    // Without this check, a hidden hand's state would be brought to the top as well.
    if (sceneState->IsVisible())
        sceneStateManager->GoTop(*sceneState);
}

} // namespace cog
