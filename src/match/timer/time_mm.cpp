/*
 * Runs a countdown as a task that feeds the timer window once a second, reports the end and then
 * closes the window.
 */
#include "match/timer/time_mm.h"

#include "engine/tasks/waits.h"
#include "feedback/windows/wind_manager.h"

#include <fmt/format.h>

namespace cog {
namespace {

constexpr TypeWind timerWindow = TypeWind::Game_TimeSliderBattle;

} // namespace

RunningTask TimeMM::ProcessTime(float dur, Callback tweenCallback) {
    return Run(Countdown(dur, std::move(tweenCallback), cts.Renew()));
}

Task TimeMM::Countdown(float dur, Callback onZero, CancelToken token) {
    co_await NextFrame(token);
    windManager->OpenWind(timerWindow);
    for (int left = RoundToInt(dur); left > 0; --left) {
        // With a dur of 60, the first step gives 0, the one at 30 gives 0.5 and the last gives
        // 59/60. A dur that rounds to 0 skips the loop, and so the division.
        MAIN_KOF01 = 1 - static_cast<float>(left) / dur;
        Show(left, MAIN_KOF01);
        co_await Delay(1, token);
    }
    Show(0, 1);
    co_await RealDelay(1, token);
    onZero();
    co_await RealDelay(2, token);
    windManager->CloseWind(timerWindow, 0);
}

void TimeMM::Show(int secondsLeft, float elapsed) {
    windManager->UpdateParam(timerWindow, fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60), 0);
    windManager->UpdateParam(timerWindow, elapsed, 0);
}

} // namespace cog
