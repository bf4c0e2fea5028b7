#pragma once

#include "engine/tasks/cancel.h"
#include "engine/tasks/task.h"

#include <vector>

namespace cog {

/// Something a task can `co_await`. It is asked once per frame, from the frame after the one it began in.
class [[nodiscard]] Wait {
public:
    explicit Wait(CancelToken token) : token(token) {}
    virtual ~Wait() = default;

    virtual bool IsOver() = 0;
    virtual bool IsCancelled() const { return token.IsCancelled(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle task);
    void await_resume() const noexcept {}

private:
    CancelToken token;
};

/// Waits for the next frame.
class NextFrame : public Wait {
public:
    explicit NextFrame(CancelToken token = {}) : Wait(token) {}
    bool IsOver() override { return true; }
};

/// Waits for a span of scaled game time.
class Delay : public Wait {
public:
    explicit Delay(float seconds, CancelToken token = {});
    bool IsOver() override;

private:
    double end;
};

/// Waits for a span of real time, whatever the time scale.
class RealDelay : public Wait {
public:
    explicit RealDelay(float seconds, CancelToken token = {});
    bool IsOver() override;

private:
    double end;
};

/// Waits for a frame in which `condition` holds.
template <class Condition>
class WaitUntil : public Wait {
public:
    explicit WaitUntil(Condition condition, CancelToken token = {})
        : Wait(token), condition(std::move(condition)) {}
    bool IsOver() override { return condition(); }

private:
    Condition condition;
};

/// Starts the tasks in order and waits for all of them; when they finish without waiting, so does this.
/// It fails or is cancelled when one of them is.
Task WaitAll(std::vector<Task> tasks);

} // namespace cog
