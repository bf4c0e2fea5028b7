#pragma once

#include "engine/tasks/cancel.h"
#include "foundation/base/abstract_service.h"

namespace cog {

class IWindManager;

/// Counts the build phase down and shows the time left.
class TimeMM : public AbstractService<TimeMM> {
public:
    using Callback = std::function<void()>;

    void Init() {}
    /// Starts a countdown of `dur` seconds of game time, and calls back one real second after it has run out.
    /// One that is still running ends without its callback.
    RunningTask ProcessTime(float dur, Callback tweenCallback);
    void StartTime(float dur, Callback tweenCallback) { ProcessTime(dur, std::move(tweenCallback)); }

    /// The elapsed fraction of the running countdown. It stops one second short of 1.
    float MAIN_KOF01 = 0;

private:
    Task Countdown(float dur, Callback onZero, CancelToken token);
    void Show(int secondsLeft, float elapsed);

    Injected<IWindManager> windManager{this};
    CancelSource cts;
};

} // namespace cog
