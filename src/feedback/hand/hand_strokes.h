#pragma once

#include "engine/tween/tween.h"
#include "feedback/hand/hand_manager.h"
#include "foundation/input/touch_manager.h"

namespace cog {

/// Base of the gestures that move the manager's one shared hand. They run in real time.
class HandStroke : public AbstractBehaviour {
public:
    bool isWork = false;
    /// Set by the manager.
    UiRect* handStatic = nullptr;

protected:
    void ShowHand(bool isShown) { handStatic->Object().SetActive(isShown); }
    /// Replaces what was playing.
    void Play(Tween sequence);
    void Stop();

private:
    Tween mySequence;
};

/// Moves the hand back and forth between two canvas positions.
class HandPingPong : public HandStroke {
public:
    void ShowPingPong(Vector2 from, Vector2 to, float dur);
    void HidePingPong() { Stop(); }
};

/// Base of the gestures that draw a bar behind the hand. The bar pivots at its start and is one canvas unit
/// long, so that its x scale is its length.
class HandLineStroke : public HandStroke {
protected:
    void Draw(UiRect& line, Vector2 from, Vector2 to, float dur, Ease ease, float pause);
    void Erase(UiRect& line);
};

/// A deliberate drag from one point to another.
class HandSlider : public HandLineStroke {
public:
    void ShowSlider(Vector2 from, Vector2 to, float dur) {
        Draw(*lineSlider, from, to, dur, Ease::InOutQuart, dur * 0.5f);
    }
    void HideSlider() { Erase(*lineSlider); }

    UiRect* lineSlider = nullptr;
};

/// A flick from one point to another.
class HandSwipe : public HandLineStroke {
public:
    void ShowSwipe(Vector2 from, Vector2 to, float dur) {
        Draw(*lineSwipe, from, to, dur, Ease::InQuint, dur);
    }
    void HideSwipe() { Erase(*lineSwipe); }

    UiRect* lineSwipe = nullptr;
};

/// Shows the hand under the finger while that drags or holds, and a tap where it taps.
class HandFollow : public HandStroke, public IOnTouchBegin, public IOnTouchCurrent, public IOnTouchEnd {
public:
    void Show() { isWork = true; }
    void Hide();

    void OnEnable() override;
    void Do(IOnTouchBegin::Tag, Vector2 posPixel, bool isUI) override;
    void Do(IOnTouchCurrent::Tag, Vector2 posPixel) override;
    void Do(IOnTouchEnd::Tag, Vector2 posPixel) override;

private:
    static constexpr double longestTap = 0.3;

    bool HasMoved(Vector2 posPixel) const { return SquaredLength(posPixel - FIRST_screenPoint) >= 1e-10f; }
    double SecondsHeld() const;

    Injected<ITouchManager> touchManager{this};
    Injected<IHandManager> handManager{this};
    Vector2 FIRST_screenPoint;
    std::int64_t FIRST_dateTime = 0;
    bool isView_screenPoint = false;
};

} // namespace cog
