#include "foundation/input/touch_manager.h"

#include "engine/runtime/engine.h"
#include "engine/ui/pointer_events.h"
#include "foundation/helpers/matt.h"

namespace cog {
namespace {

/// A change of fewer pixels is no movement.
constexpr float stillTolerance = 0.0001f;
/// So many seconds without movement end a drag phase.
constexpr float pauseMaxTime = 0.03f;
/// The joysticks' radii, as shares of the screen's width and height, and a click's, of its height.
constexpr float joystickWidth_coefficient = 0.3f;
constexpr float joystickHeight2_coefficient = 0.086f;
constexpr float click_coefficient = 0.01f;

Vector2 AtMostUnit(Vector2 offset) {
    return glm::length(offset) > 1 ? Normalized(offset) : offset;
}

} // namespace

template <class Begin, class End>
bool TouchManager::DragPhase<Begin, End>::Follow(float movement) {
    if (Matt::Identical_float(movement, 0, stillTolerance)) {
        if (isOpen && (pauseTime += Time::Delta()) >= pauseMaxTime)
            Close();
        return false;
    }

    const bool forward = movement > 0;
    if (forward != isForward)
        Close();
    if (!isOpen) {
        isForward = forward;
        onBegin.Dispatch(forward);
        isOpen = true;
    }
    pauseTime = 0;
    return true;
}

template <class Begin, class End>
void TouchManager::DragPhase<Begin, End>::Close() {
    if (isOpen)
        onEnd.Dispatch();
    isOpen = false;
}

void TouchManager::Joystick2_reset() {
    if (IsTouchNow)
        centPos_joystick2 = Get_mousePosition();
    OnTouchJoystick2.Dispatch(Vector2(0), centPos_joystick2);
}

Vector2 TouchManager::Get_mousePosition() const {
    return Engine::Current().input.GetPointer().position;
}

void TouchManager::OnStart() {
    const Vector2 screen = ScreenSize();
    coefficient__OnePixel_w = 1 / screen.x;
    coefficient__OnePixel_h = 1 / screen.y;
    joystickWidth_pixel = joystickWidth_coefficient * screen.x;
    joystick2_pixel = joystickHeight2_coefficient * screen.y;
    click_pixel = click_coefficient * screen.y;
}

void TouchManager::OnFrame() {
    const Pointer& pointer = Engine::Current().input.GetPointer();
    if (pointer.wasPressed)
        BeginTouch(pointer.position);
    else if (pointer.isHeld)
        HoldTouch(pointer.position);
    else if (pointer.wasReleased)
        EndTouch(pointer.position);
}

void TouchManager::BeginTouch(Vector2 pos) {
    OnTouchBegin.Dispatch(pos, IsPointerOverUi());
    lastPos = startPos = centPos_joystick2 = pos;
    startDateTime = Time::UtcTicks();
    IsTouchNow = true;
}

void TouchManager::HoldTouch(Vector2 pos) {
    OnTouchCurrent.Dispatch(pos);

    const Vector2 movement = pos - lastPos;
    const bool movedX = horizontal.Follow(movement.x);
    if (movedX)
        OnTouchCurrentHorizontal.Dispatch(movement.x * coefficient__OnePixel_w,
                                          movement.x * coefficient__OnePixel_h);
    const bool movedY = vertical.Follow(movement.y);
    if (movedY)
        OnTouchCurrentVertical.Dispatch(movement.y * coefficient__OnePixel_h);
    if (movedX || movedY)
        MoveJoysticks(pos);

    OnTouchCurrentEndUpdate.Dispatch(pos);
    lastPos = pos;
}

void TouchManager::MoveJoysticks(Vector2 pos) {
    OnTouchJoystick.Dispatch(AtMostUnit((pos - startPos) / joystickWidth_pixel));

    Vector2 offset = (pos - centPos_joystick2) / joystick2_pixel;
    if (glm::length(offset) > 1) {
        offset = Normalized(offset);
        centPos_joystick2 = pos - offset * joystick2_pixel;
    }
    OnTouchJoystick2.Dispatch(offset, centPos_joystick2);
}

void TouchManager::EndTouch(Vector2 pos) {
    if (Matt::Identical_vektor(pos - startPos, Vector2(0), click_pixel))
        OnTouchClick.Dispatch(pos, static_cast<float>(Time::UtcTicks() - startDateTime) / ticksPerSecond);
    OnTouchEnd.Dispatch(pos);
    horizontal.Close();
    vertical.Close();
    OnTouchJoystick.Dispatch(Vector2(0));
    OnTouchJoystick2.Dispatch(Vector2(0), centPos_joystick2);
    IsTouchNow = false;
}

} // namespace cog
