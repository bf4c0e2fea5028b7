#pragma once

#include "engine/runtime/system.h"
#include "engine/tasks/task.h"

#include <optional>
#include <vector>

namespace cog {

class Wait;

/// One started task together with the chain of tasks it is awaiting.
struct Routine {
    enum class State { Running, Finished, Failed, Cancelled };

    std::optional<Task> root;
    Ref<const Tracked> owner;
    /// The innermost task of the chain, what it waits for, and since when.
    Task::Handle waiting;
    Wait* wait = nullptr;
    std::int64_t waitFrame = 0;

    State state = State::Running;
    bool isCancelled = false;
    /// Another task collects this one's failure, so the scheduler does not log it.
    bool isAwaited = false;
    std::exception_ptr failure;
};

/// Resumes the waiting tasks once per frame, in the order they were started.
class Scheduler : public System {
public:
    std::shared_ptr<Routine> Start(const Tracked& owner, Task task, bool isAwaited = false);

    void OnStage(Stage stage) override;
    void OnObjectsExpired() override;

private:
    static bool IsCalledOff(const Routine& routine);
    static void Advance(Routine& routine);
    static void Resume(Routine& routine);
    static void End(Routine& routine, Routine::State state);
    static void Fail(Routine& routine, std::exception_ptr failure);

    std::vector<std::shared_ptr<Routine>> routines;
};

} // namespace cog
