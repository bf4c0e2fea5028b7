#pragma once

#include "foundation/base/abstract_service.h"

namespace cog {

// Positions are in screen pixels, with y up.

/// With the position, and whether it is over a widget.
struct IOnTouchBegin : Hook<IOnTouchBegin, Vector2, bool> {};
/// First in every held frame after the one of the press.
struct IOnTouchCurrent : Hook<IOnTouchCurrent, Vector2> {};
/// Last in every such frame.
struct IOnTouchCurrentEndUpdate : Hook<IOnTouchCurrentEndUpdate, Vector2> {};
struct IOnTouchEnd : Hook<IOnTouchEnd, Vector2> {};
/// A release near the press, however late: with the position and the seconds between the two.
struct IOnTouchClick : Hook<IOnTouchClick, Vector2, float> {};

/// With whether the drag goes right.
struct IOnTouchBeginHorizontal : Hook<IOnTouchBeginHorizontal, bool> {};
/// With the frame's movement along x, as a share of the screen's width and of its height.
struct IOnTouchCurrentHorizontal : Hook<IOnTouchCurrentHorizontal, float, float> {};
struct IOnTouchEndHorizontal : Hook<IOnTouchEndHorizontal> {};
/// With whether the drag goes up.
struct IOnTouchBeginVertical : Hook<IOnTouchBeginVertical, bool> {};
/// With the frame's movement along y, as a share of the screen's height.
struct IOnTouchCurrentVertical : Hook<IOnTouchCurrentVertical, float> {};
struct IOnTouchEndVertical : Hook<IOnTouchEndVertical> {};

/// With the offset, at most 1 long, of a joystick centred on the press.
struct IOnTouchJoystick : Hook<IOnTouchJoystick, Vector2> {};
/// With the offset and the centre of a joystick that trails the finger.
struct IOnTouchJoystick2 : Hook<IOnTouchJoystick2, Vector2, Vector2> {};

/// The first finger as events.
class ITouchManager {
public:
    virtual ~ITouchManager() = default;

    /// Centres the trailing joystick under the finger, and reports it at rest.
    virtual void Joystick2_reset() = 0;
    virtual bool IS_TouchNow() const = 0;
    virtual Vector2 Get_mousePosition() const = 0;

    ObserverList<IOnTouchBegin> OnTouchBegin;
    ObserverList<IOnTouchCurrent> OnTouchCurrent;
    ObserverList<IOnTouchEnd> OnTouchEnd;
    ObserverList<IOnTouchCurrentEndUpdate> OnTouchCurrentEndUpdate;
    ObserverList<IOnTouchBeginHorizontal> OnTouchBeginHorizontal;
    ObserverList<IOnTouchCurrentHorizontal> OnTouchCurrentHorizontal;
    ObserverList<IOnTouchEndHorizontal> OnTouchEndHorizontal;
    ObserverList<IOnTouchBeginVertical> OnTouchBeginVertical;
    ObserverList<IOnTouchCurrentVertical> OnTouchCurrentVertical;
    ObserverList<IOnTouchEndVertical> OnTouchEndVertical;
    ObserverList<IOnTouchJoystick> OnTouchJoystick;
    ObserverList<IOnTouchJoystick2> OnTouchJoystick2;
    ObserverList<IOnTouchClick> OnTouchClick;
};

/// Reads the pointer once a frame, whatever the state stack is doing.
class TouchManager : public AbstractService<ITouchManager>, public ITouchManager {
public:
    void Joystick2_reset() override;
    bool IS_TouchNow() const override { return IsTouchNow; }
    Vector2 Get_mousePosition() const override;

    void OnStart() override;
    void OnFrame() override;

private:
    /// An unbroken run of movement in one direction along one axis.
    template <class Begin, class End>
    struct DragPhase {
        /// Opens, turns or times out the phase by a frame's movement; true when there was any.
        bool Follow(float movement);
        void Close();

        ObserverList<Begin>& onBegin;
        ObserverList<End>& onEnd;
        bool isOpen = false;
        bool isForward = false;
        float pauseTime = 0;
    };

    void BeginTouch(Vector2 pos);
    void HoldTouch(Vector2 pos);
    void MoveJoysticks(Vector2 pos);
    void EndTouch(Vector2 pos);

    float coefficient__OnePixel_w = 0;
    float coefficient__OnePixel_h = 0;
    float joystickWidth_pixel = 0;
    float joystick2_pixel = 0;
    float click_pixel = 0;

    bool IsTouchNow = false;
    Vector2 lastPos;
    Vector2 startPos;
    Vector2 centPos_joystick2;
    std::int64_t startDateTime = 0;
    DragPhase<IOnTouchBeginHorizontal, IOnTouchEndHorizontal> horizontal{OnTouchBeginHorizontal,
                                                                         OnTouchEndHorizontal};
    DragPhase<IOnTouchBeginVertical, IOnTouchEndVertical> vertical{OnTouchBeginVertical, OnTouchEndVertical};
};

} // namespace cog
