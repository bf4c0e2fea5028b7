#pragma once

#include "feedback/hand/hand_sweeps.h"
#include "foundation/input/touch_manager.h"

namespace cog {

/// Base of the hints that draw a joystick under the finger, and wait off the screen between touches.
class HandJoystickHint : public HandHint, public IOnTouchBegin, public IOnTouchEnd {
public:
    void Show() override;

    using IOnTouchBegin::Do;
    void OnEnable() override;
    void Do(IOnTouchEnd::Tag, Vector2 posPixel) override;

    /// The knob.
    UiRect* RT_Circl = nullptr;

protected:
    void PlaceAt(Vector2 posPixel);

    Injected<ITouchManager> touchManager{this};

private:
    void Park();
};

/// The joystick that stays where the touch began.
class HandJoystick : public HandJoystickHint, public IOnTouchJoystick {
public:
    using HandJoystickHint::Do;
    void OnEnable() override;
    void Do(IOnTouchBegin::Tag, Vector2 posPixel, bool isUI) override;
    void Do(IOnTouchJoystick::Tag, Vector2 offsetJoystick) override;
};

/// The joystick that trails the finger.
class HandJoystick2 : public HandJoystickHint, public IOnTouchJoystick2 {
public:
    void OnEnable() override;
    void Do(IOnTouchBegin::Tag, Vector2 posPixel, bool isUI) override;
    void Do(IOnTouchJoystick2::Tag, Vector2 offsetJoystick, Vector2 centerJoystickPix) override;
    void Do(IOnTouchEnd::Tag, Vector2 posPixel) override;

    float radiusCirclCanvas = 62;

private:
    bool isTouch = false;
};

} // namespace cog
