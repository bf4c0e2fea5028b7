#pragma once

#include "engine/core/ref.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace cog {

struct Routine;

/// A coroutine that runs over several frames. It does nothing until it is awaited by another task or given
/// to `Run`; then it runs at once, up to its first wait.
///
/// A task that is a member of a component belongs to that component. When the component is destroyed, or a
/// wait is cancelled, the task ends silently where it stands, and so does every task that awaits it.
/// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Task() {
        if (handle)
            handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Task(Handle handle) : handle(handle) {}

    Handle handle;
};

struct Task::promise_type {
    /// Hands control back to the task that awaited this one.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    };

    promise_type() = default;
    /// The language passes a member coroutine's object first, which is how a task learns its owner.
    template <class... Args>
    explicit promise_type(const Tracked& self, const Args&...) : owner(self) {}

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Ref<const Tracked> owner;
    Routine* routine = nullptr;
    Handle caller;
    std::exception_ptr failure;
};

/// A view of a task that was started. Dropping it leaves the task running.
class RunningTask {
public:
    RunningTask() = default;
    explicit RunningTask(std::weak_ptr<Routine> routine) : routine(std::move(routine)) {}

    /// True once the task has ended in any way: finished, failed or cancelled.
    bool IsDone() const;
    /// Ends the task at the wait it is in, or at its next.
    void Cancel() const;

private:
    std::weak_ptr<Routine> routine;
};

/// Starts `task` without waiting for it. It dies with `owner`; an exception that leaves it is logged.
RunningTask Run(const Tracked& owner, Task task);

} // namespace cog
