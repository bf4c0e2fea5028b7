/*
 * Moves the drawn joysticks by touch events. The end of a touch parks either kind far off the
 * canvas centre. The first kind is placed once, when the touch begins, and then only its knob
 * moves; the second is placed anew by each joystick event, at the centre that the event carries.
 */
#include "feedback/hand/hand_joysticks.h"

#include "engine/ui/canvas.h"

namespace cog {

void HandJoystickHint::Show() {
    // A repeated call must not pull a joystick away from under the finger.
    if (!isShow)
        Park();
    HandHint::Show();
}

void HandJoystickHint::OnEnable() {
    Observe(touchManager->OnTouchBegin);
    Observe(touchManager->OnTouchEnd);
}

void HandJoystickHint::Do(IOnTouchEnd::Tag, Vector2) {
    Park();
}

void HandJoystickHint::PlaceAt(Vector2 posPixel) {
    UiRect::Of(Object()).SetAnchoredPosition(PixelToCanvas(Object().GetInParents<Canvas>(), posPixel));
}

void HandJoystickHint::Park() {
    UiRect::Of(Object()).SetAnchoredPosition({-1000, -1000});
}

void HandJoystick::OnEnable() {
    HandJoystickHint::OnEnable();
    Observe(touchManager->OnTouchJoystick);
}

void HandJoystick::Do(IOnTouchBegin::Tag, Vector2 posPixel, bool) {
    PlaceAt(posPixel);
    RT_Circl->SetAnchoredPosition({0, 0});
}

void HandJoystick::Do(IOnTouchJoystick::Tag, Vector2 offsetJoystick) {
    constexpr float reach = 75;
    // An offset of (0.5, 0) puts the knob 37.5 to the right of the centre.
    RT_Circl->SetAnchoredPosition(offsetJoystick * reach);
}

void HandJoystick2::OnEnable() {
    HandJoystickHint::OnEnable();
    Observe(touchManager->OnTouchJoystick2);
}

void HandJoystick2::Do(IOnTouchBegin::Tag, Vector2, bool) {
    isTouch = true;
}

void HandJoystick2::Do(IOnTouchJoystick2::Tag, Vector2 offsetJoystick, Vector2 centerJoystickPix) {
    // Ignores an event that comes after the touch has ended, which would bring the parked joystick
    // back.
    if (!isTouch)
        return;
    PlaceAt(centerJoystickPix);
    RT_Circl->SetAnchoredPosition(offsetJoystick * radiusCirclCanvas);
}

void HandJoystick2::Do(IOnTouchEnd::Tag tag, Vector2 posPixel) {
    HandJoystickHint::Do(tag, posPixel);
    isTouch = false;
}

} // namespace cog
