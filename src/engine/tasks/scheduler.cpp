/*
 * Runs coroutine tasks as routines, each tied to an owner. `Start` runs a task up to its first
 * wait; after that, each `Tasks` stage asks whether the wait is over and resumes or cancels the
 * routine. A routine leaves the running state through `End` alone, and `OnStage` drops it from the
 * list after its pass.
 */
#include "engine/tasks/scheduler.h"

#include "engine/runtime/time.h"
#include "engine/scene/guard.h"
#include "engine/tasks/waits.h"

namespace cog {

std::shared_ptr<Routine> Scheduler::Start(const Tracked& owner, Task task, bool isAwaited) {
    auto routine = std::make_shared<Routine>();
    routine->owner = owner;
    routine->isAwaited = isAwaited;
    // The handle is copied before the task is moved into `root`, and the promise must know its
    // routine before the task first runs.
    routine->waiting = task.handle;
    task.handle.promise().routine = routine.get();
    routine->root = std::move(task);
    Resume(*routine);
    // A task that ends without waiting never enters the list, but the caller can still read its
    // state.
    if (routine->state == Routine::State::Running)
        routines.push_back(routine);
    return routine;
}

void Scheduler::OnStage(Stage stage) {
    if (stage != Stage::Tasks)
        return;
    // By index, since a task may start others.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        Advance(*routines[i]);
    // Erased only after the pass, so the indices hold during it. Routines started meanwhile lie
    // beyond `count` and first advance at the next stage.
    std::erase_if(routines, [](const auto& routine) { return routine->state != Routine::State::Running; });
}

void Scheduler::OnObjectsExpired() {
    // Ending a routine calls off its branches, which may have been passed already. By index, since the end
    // of a task's locals may start others.
    for (bool endedAny = true; std::exchange(endedAny, false);) {
        // If ending the sixth routine calls off the third, the next pass finds it. The passes stop
        // once one ends nothing.
        for (std::size_t i = 0; i < routines.size(); ++i) {
            if (routines[i]->state == Routine::State::Running && IsCalledOff(*routines[i])) {
                End(*routines[i], Routine::State::Cancelled);
                endedAny = true;
            }
        }
    }
}

bool Scheduler::IsCalledOff(const Routine& routine) {
    if (routine.isCancelled || !routine.owner || routine.wait->IsCancelled())
        return true;
    // Goes from the innermost waiting task out through its callers, so one lost owner along the
    // chain calls off the whole routine.
    for (Task::Handle task = routine.waiting; task; task = task.promise().caller)
        if (task.promise().owner.IsGone())
            return true;
    return false;
}

void Scheduler::Advance(Routine& routine) {
    if (routine.state != Routine::State::Running)
        return;
    if (IsCalledOff(routine))
        return End(routine, Routine::State::Cancelled);
    try {
        // A wait is not asked in the frame noted in `waitFrame`. Asking may throw, which fails the
        // routine like an exception in the task itself.
        if (routine.waitFrame != Time::Frame() && routine.wait->IsOver())
            Resume(routine);
    } catch (...) {
        Fail(routine, std::current_exception());
    }
}

void Scheduler::Resume(Routine& routine) {
    routine.waiting.resume();
    // The innermost task was resumed, but only the root's end finishes the routine.
    const Task::Handle root = routine.root->handle;
    if (!root.done())
        return;
    if (root.promise().failure)
        Fail(routine, root.promise().failure);
    else
        End(routine, Routine::State::Finished);
}

void Scheduler::End(Routine& routine, Routine::State state) {
    // The state changes first, because destroying the task runs its locals' destructors, and code
    // they call must not find the routine still running.
    routine.state = state;
    routine.root.reset();
}

// Taken by value, since `End` destroys the promise that the failure may come from. An awaited
// routine only keeps it, without a report here.
void Scheduler::Fail(Routine& routine, std::exception_ptr failure) {
    routine.failure = std::move(failure);
    End(routine, Routine::State::Failed);
    if (!routine.isAwaited)
        ReportFailure(routine.owner.Get(), routine.failure);
}

} // namespace cog
