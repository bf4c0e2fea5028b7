#pragma once

#include "foundation/input/touch_manager.h"

namespace cog {

/// With the swipe's vector in pixels.
struct IOnSwipe : Hook<IOnSwipe, Vector2> {};

/// Reports swipes. A scene holds one of the two detectors below.
class ISwipeManager {
public:
    virtual ~ISwipeManager() = default;

    ObserverList<IOnSwipe> OnSwipe;
};

/// What the detectors share: they sample each held frame of a touch, and have a last word at its end.
class SwipeDetector : public AbstractService<ISwipeManager>,
                      public ISwipeManager,
                      public IOnTouchCurrent,
                      public IOnTouchEnd {
public:
    void OnEnable() override;
    void OnStart() override;

protected:
    struct Sample {
        Vector2 position;
        float time;
    };

    /// Reports `vector` if it is at least this share of the screen's height long.
    void ReportIfLong(Vector2 vector, float shareOfHeight);

    Injected<ITouchManager> touchManager{this};
    std::vector<Sample> samples;

private:
    float screenHeight = 0;
};

/// Decides once, at the release, by the finger's average speed over its last moments. A sample's time is the
/// length of its frame.
class SwipeManager : public SwipeDetector {
public:
    void Do(IOnTouchCurrent::Tag, Vector2 posPixel) override;
    void Do(IOnTouchEnd::Tag, Vector2 posPixel) override;
};

/// Reports in every frame in which the finger is moving fast, and a short flick again at the release. A
/// sample's time is how long the touch had lasted.
class SwipeFastManager : public SwipeDetector, public IOnTouchBegin {
public:
    void OnEnable() override;
    void Do(IOnTouchBegin::Tag, Vector2 posPixel, bool isUI) override;
    void Do(IOnTouchCurrent::Tag, Vector2 posPixel) override;
    void Do(IOnTouchEnd::Tag, Vector2 posPixel) override;

private:
    float timeTouch = 0;
};

} // namespace cog
