#pragma once

#include "engine/tween/tween.h"
#include "kits/motion/towards.h"

namespace cog {

class DoMattManager;

/// Base of the trackers, which chase a target at a constant speed. Unlike a tween's, that target may change
/// at any time. Each start from rest can wait out a delay and fade the speed in.
class DoMatt_tween : public Tracked {
public:
    void Init(DoMattManager& manager);
    /// The service ticks it no more. It keeps its values, and a running fade goes on.
    void Dispose();

    void Update(float deltaTime);

    void Move_Start();
    /// Stops, but keeps the target.
    void Move_Stop();

    /// 0 turns the fade off.
    void Set_Fade(float fadeTime1);
    /// Begins the fade-in if one is due.
    void Fade_Start();
    /// Takes the speed back to nothing and makes a new fade-in due.
    void Fade_Stop();

    /// 0 turns the delay off.
    void Set_Delay(float delayTime1);

    bool isNeedMove = false;
    /// The share of the speed that the fade-in has reached.
    float fade_speed01 = 0;

protected:
    virtual void DoUpdate(float deltaTime) = 0;

    float Faded(float step) const { return isFade ? step * fade_speed01 : step; }

private:
    friend class DoMattManager;

    Ref<DoMattManager> doMattManager;
    bool isTicked = false;

    bool isFade = false;
    float fadeTime = 0;
    bool isNeedDoFade = false;
    Tween speedFadeTween;

    bool isDelay = false;
    float delayTime = 0;
    bool isDelayNow = false;
    float delayNow_durring = 0;
};

/// A tracker of a `T`, which `Advance` takes one step nearer to its target.
template <class T, T (*Advance)(T, T, float)>
class DoMatt_value : public DoMatt_tween {
public:
    using Callback = std::function<void(T)>;
    using DoMatt_tween::Init;

    /// Rests at `start`. `onValue` hears the value in every frame of a movement, the arriving one included.
    void Init(T start, float perSecond, Callback onValue) {
        posNow = posNeed = start;
        speed = perSecond;
        callback = std::move(onValue);
    }

    void Set_Speed(float perSecond) { speed = perSecond; }

    void Set_need(T value) {
        posNeed = value;
        Move_Start();
    }

    /// Stops, and makes where it stands its target.
    void Set_stop() {
        posNeed = posNow;
        Move_Stop();
    }

    T posNow{};
    T posNeed{};
    float speed = 0;

private:
    void DoUpdate(float deltaTime) override {
        posNow = Advance(posNow, posNeed, Faded(speed * deltaTime));
        if (HasArrived())
            Move_Stop();
        callback(posNow);
    }

    bool HasArrived() const {
        if constexpr (std::is_same_v<T, float>)
            return posNow == posNeed;
        else
            return AreSame(posNow, posNeed);
    }

    Callback callback;
};

/// Tracks a number.
class DoMatt_float : public DoMatt_value<float, MoveTowards> {
public:
    void Set_Start(float start, float perSecond, Callback onValue) {
        Init(start, perSecond, std::move(onValue));
    }
};

/// Tracks an angle in degrees, the shorter way round.
class DoMatt_angle : public DoMatt_value<float, MoveTowardsAngle> {};

/// Tracks a point.
class DoMatt_vector3 : public DoMatt_value<Vector3, MoveTowards<3>> {};

/// Tracks a direction. Its length never changes, so it arrives only at a target of the same length.
class DoMatt_rot : public DoMatt_value<Vector3, TurnTowards> {
public:
    void Set_SpeedRadian(float perSecond) { speed_radian = perSecond; }

    float& speed_radian = speed;
};

} // namespace cog
