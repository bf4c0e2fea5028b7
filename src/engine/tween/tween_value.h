#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <functional>

namespace cog {

/// A number, vector or colour in the one form that tweens work on. A number stands for every channel.
struct TweenValue {
    TweenValue(float value = 0) : channels(value) {}
    TweenValue(Vector2 value) : channels(value, 0, 0) {}
    TweenValue(Vector3 value) : channels(value, 0) {}
    TweenValue(Color value) : channels(value.r, value.g, value.b, value.a) {}
    TweenValue(glm::vec4 value) : channels(value) {}

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, float>)
            return channels.x;
        else if constexpr (std::is_same_v<T, Color>)
            return {channels.x, channels.y, channels.z, channels.w};
        else
            return T(channels);
    }

    glm::vec4 channels;
};

/// How a tween reaches what it changes. Lambdas that capture two pointers at most cost no allocation.
struct TweenedProperty {
    /// From a `T get()` and a `void set(T)`.
    template <class Get, class Set>
    static TweenedProperty Of(Get get, Set set) {
        using T = std::decay_t<decltype(get())>;
        return {.get = std::move(get),
                .set = [set = std::move(set)](TweenValue value) mutable { set(value.As<T>()); },
                .channelCount = sizeof(T) / sizeof(float)};
    }

    std::function<TweenValue()> get;
    std::function<void(TweenValue)> set;
    /// What the two functions reach into, if that may end before the tween's target does.
    Ref<const Tracked> holder;
    int channelCount = 1;
    /// Whether the channels are degrees, and so turn the shortest way.
    bool isAngles = false;
};

} // namespace cog
