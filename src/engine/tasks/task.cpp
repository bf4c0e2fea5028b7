/*
 * Passes control straight from an awaiting task to the awaited one and back, carrying exceptions
 * along, and lets outside code start, watch or cancel a chain of tasks.
 */
#include "engine/tasks/task.h"

#include "engine/runtime/engine.h"
#include "engine/tasks/scheduler.h"

namespace cog {

std::coroutine_handle<> Task::await_suspend(Handle caller) noexcept {
    handle.promise().caller = caller;
    // The awaited task inherits the routine, so that a wait anywhere down the chain can record
    // itself there.
    handle.promise().routine = caller.promise().routine;
    return handle;
}

void Task::await_resume() const {
    if (handle.promise().failure)
        std::rethrow_exception(handle.promise().failure);
}

std::coroutine_handle<> Task::promise_type::Return::await_suspend(Handle finished) const noexcept {
    if (const Handle waiting = finished.promise().caller)
        return waiting;
    // The outermost task has no caller, so control goes back to whoever resumed the chain.
    return std::noop_coroutine();
}

bool RunningTask::IsDone() const {
    const auto running = routine.lock();
    return !running || running->state != Routine::State::Running || running->isCancelled;
}

void RunningTask::Cancel() const {
    if (const auto running = routine.lock())
        running->isCancelled = true;
}

RunningTask Run(const Tracked& owner, Task task) {
    return RunningTask(Engine::Current().Get<Scheduler>().Start(owner, std::move(task)));
}

} // namespace cog
