#include "engine/tasks/waits.h"

#include "engine/runtime/engine.h"
#include "engine/runtime/time.h"
#include "engine/tasks/scheduler.h"

#include <algorithm>

namespace cog {
namespace {

/// Keeps a delay of a whole number of frames from taking one more through rounding.
constexpr double slack = 1e-5;

/// Waits for tasks that run side by side as routines of their own. They end when it does.
class Branches : public Wait, public Tracked {
public:
    Branches() : Wait({}) {}

    void Start(Task task) {
        routines.push_back(Engine::Current().Get<Scheduler>().Start(*this, std::move(task), true));
    }

    bool IsOver() override {
        return Count(Routine::State::Failed) > 0 || Count(Routine::State::Finished) == std::ssize(routines);
    }
    bool IsCancelled() const override { return Count(Routine::State::Cancelled) > 0; }

    void RethrowFailure() const {
        for (const auto& routine : routines)
            if (routine->failure)
                std::rethrow_exception(routine->failure);
    }

private:
    std::ptrdiff_t Count(Routine::State state) const {
        return std::ranges::count(routines, state, [](const auto& routine) { return routine->state; });
    }

    std::vector<std::shared_ptr<Routine>> routines;
};

} // namespace

void Wait::await_suspend(Task::Handle task) {
    Routine& routine = *task.promise().routine;
    routine.wait = this;
    routine.waiting = task;
    routine.waitFrame = Time::Frame();
}

Delay::Delay(float seconds, CancelToken token) : Wait(token), end(Time::Now() + seconds - slack) {}

bool Delay::IsOver() {
    return Time::Now() >= end;
}

RealDelay::RealDelay(float seconds, CancelToken token)
    : Wait(token), end(Time::RealNow() + seconds - slack) {}

bool RealDelay::IsOver() {
    return Time::RealNow() >= end;
}

Task WaitAll(std::vector<Task> tasks) {
    Branches branches;
    for (Task& task : tasks)
        branches.Start(std::move(task));
    if (!branches.IsOver())
        co_await branches;
    branches.RethrowFailure();
}

} // namespace cog
