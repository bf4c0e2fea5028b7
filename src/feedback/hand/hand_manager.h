#pragma once

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "feedback/common/held_state.h"
#include "foundation/base/abstract_behaviour.h"

namespace cog {

class HandAnimation;
class HandClick;
class HandFollow;
class HandHoriz;
class HandInfinity;
class HandJoystick;
class HandJoystick2;
class HandPingPong;
class HandSlider;
class HandSwipe;

/// An animated hand that shows the player what to do. A gesture can be aimed at a world point (`Mir`), a
/// screen pixel or a canvas position; the first two forms only convert.
class IHandManager {
public:
    virtual ~IHandManager() = default;

    virtual float SPEED_ANIM() const = 0;
    virtual int COUNT_HAND_ANIM() const = 0;
    virtual std::pair<Camera*, Canvas*> Get_Camera_Canvas() const = 0;

    /// Taps once, or until `TurnOff`.
    void TabMir(Vector3 posMir, bool isOneTab) { TabCanvas(FromMir(posMir), isOneTab); }
    void TabPixel(Vector2 posPIXEL, bool isOneTab) { TabCanvas(FromPixel(posPIXEL), isOneTab); }
    virtual void TabCanvas(Vector2 PosCANCAS, bool isOneTab) = 0;
    /// Takes back a tap pointer that has finished.
    virtual void End_handAnimation(HandAnimation& handAnimation) = 0;

    void ClickMir(Vector3 posMir) { ClickCanvas(FromMir(posMir)); }
    void ClickPixel(Vector2 posPIXEL) { ClickCanvas(FromPixel(posPIXEL)); }
    virtual void ClickCanvas(Vector2 PosCANCAS) = 0;
    virtual void ClickEnd() = 0;

    void HoldMir(Vector3 posMir) { HoldCanvas(FromMir(posMir)); }
    void HoldPixel(Vector2 posPIXEL) { HoldCanvas(FromPixel(posPIXEL)); }
    virtual void HoldCanvas(Vector2 PosCANCAS) = 0;
    virtual void HoldEnd() = 0;

    void PingPongMir(Vector3 from, Vector3 to, float dur) { PingPongCanvas(FromMir(from), FromMir(to), dur); }
    void PingPongPixel(Vector2 from, Vector2 to, float dur) {
        PingPongCanvas(FromPixel(from), FromPixel(to), dur);
    }
    virtual void PingPongCanvas(Vector2 from, Vector2 to, float dur) = 0;
    virtual void PingPongEnd() = 0;

    void SwipeMir(Vector3 from, Vector3 to, float dur) { SwipeCanvas(FromMir(from), FromMir(to), dur); }
    void SwipePixel(Vector2 from, Vector2 to, float dur) { SwipeCanvas(FromPixel(from), FromPixel(to), dur); }
    virtual void SwipeCanvas(Vector2 from, Vector2 to, float dur) = 0;
    virtual void SwipeEnd() = 0;

    void SliderMir(Vector3 from, Vector3 to, float dur) { SliderCanvas(FromMir(from), FromMir(to), dur); }
    void SliderPixel(Vector2 from, Vector2 to, float dur) {
        SliderCanvas(FromPixel(from), FromPixel(to), dur);
    }
    virtual void SliderCanvas(Vector2 from, Vector2 to, float dur) = 0;
    virtual void SliderEnd() = 0;

    virtual void ShowInfinity() = 0;
    virtual void HideInfinity() = 0;
    virtual void ShowHoriz() = 0;
    virtual void HideHoriz() = 0;
    virtual void ShowFollow() = 0;
    virtual void HideFollow() = 0;
    virtual void ShowJoystick() = 0;
    virtual void HideJoystick() = 0;
    virtual void ShowJoystick2() = 0;
    virtual void HideJoystick2() = 0;

    /// Ends every gesture and leaves the stack. The joystick hints stay as they are, out of sight.
    virtual void TurnOff() = 0;

private:
    Vector2 FromMir(Vector3 posMir) const;
    Vector2 FromPixel(Vector2 posPIXEL) const;
};

/// Directs the gesture widgets below it, one of each kind, and holds its state while any of them shows.
class HandManager : public AbstractService<IHandManager>, public IHandManager {
public:
    void OnWake() override;
    void OnStart() override;

    float SPEED_ANIM() const override { return speed_anim; }
    int COUNT_HAND_ANIM() const override { return countHandAnim; }
    std::pair<Camera*, Canvas*> Get_Camera_Canvas() const override { return {myCamera, myCanvas}; }

    void TabCanvas(Vector2 PosCANCAS, bool isOneTab) override;
    void End_handAnimation(HandAnimation& handAnimation) override;
    void ClickCanvas(Vector2 PosCANCAS) override;
    void ClickEnd() override;
    void HoldCanvas(Vector2 PosCANCAS) override;
    void HoldEnd() override;
    void PingPongCanvas(Vector2 from, Vector2 to, float dur) override;
    void PingPongEnd() override;
    void SwipeCanvas(Vector2 from, Vector2 to, float dur) override;
    void SwipeEnd() override;
    void SliderCanvas(Vector2 from, Vector2 to, float dur) override;
    void SliderEnd() override;
    void ShowInfinity() override;
    void HideInfinity() override;
    void ShowHoriz() override;
    void HideHoriz() override;
    void ShowFollow() override;
    void HideFollow() override;
    void ShowJoystick() override;
    void HideJoystick() override;
    void ShowJoystick2() override;
    void HideJoystick2() override;
    void TurnOff() override;

    float speed_anim = 1.5f;
    /// At least 1.
    int countHandAnim = 1;
    Template pref_handAnimation;
    /// The one hand that the follow, back-and-forth, slide and swipe gestures share.
    UiRect* handStatic = nullptr;
    /// Follows the finger from a second after the start, for recording a video.
    bool isForVideo_ShowFollow = false;

private:
    /// Holds the state, for the gesture that `widget` is about to show.
    template <class Widget>
    Widget& Begin(Widget* widget) {
        StateHandUI.Hold();
        return *widget;
    }
    HandAnimation& NextTapPointer();
    void ReleaseIfIdle();

    Injected<Container> diContainer{this};
    HeldState StateHandUI{this};
    Camera* myCamera = nullptr;
    Canvas* myCanvas = nullptr;
    HandInfinity* handInfinity = nullptr;
    HandHoriz* handHoriz = nullptr;
    HandJoystick* handJoystick = nullptr;
    HandJoystick2* handJoystick2 = nullptr;
    HandFollow* handFollow = nullptr;
    HandPingPong* handPingPong = nullptr;
    HandSwipe* handSwipe = nullptr;
    HandSlider* handSlider = nullptr;
    HandClick* handClick = nullptr;
    std::vector<HandAnimation*> handAnimS_store;
    /// The oldest first.
    std::vector<HandAnimation*> handAnimS_activ;
};

/// Puts the hand's state back on top whenever a window covers it.
class HandCanvas : public AbstractBehaviour, public IOnStateResignTopmost {
public:
    void OnEnable() override { Observe(sceneState->OnResignTopmost); }
    void Do(IOnStateResignTopmost::Tag) override;

private:
    Injected<ISceneState> sceneState{this};
    Injected<ISceneStateManager> sceneStateManager{this};
};

} // namespace cog
