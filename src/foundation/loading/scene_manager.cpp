#include "foundation/loading/scene_manager.h"

#include "engine/tasks/waits.h"

namespace cog {
namespace {

/// A copy of the list that may be kept across frames, in which its observers may be destroyed.
template <class T>
std::vector<Ref<T>> LastingSnapshot(const ObserverList<T>& list, const Tracked& fallbackOwner) {
    std::vector<Ref<T>> observers;
    for (T* observer : list.Enumerate()) {
        const auto* owner = dynamic_cast<const Tracked*>(observer);
        observers.emplace_back(observer, owner ? owner : &fallbackOwner);
    }
    return observers;
}

/// Each observer's task runs on its own, so that one which fails or dies does not end the load.
template <class T>
Task AwaitEach(const Tracked& loader, const ObserverList<T>& list) {
    for (const Ref<T>& observer : LastingSnapshot(list, loader)) {
        if (!observer)
            continue;
        const RunningTask task = Run(loader, observer->Do(typename T::Tag{}));
        while (!task.IsDone())
            co_await NextFrame();
    }
}

} // namespace

void SceneManager::Start(Target target) {
    const std::shared_ptr<Operation> earlier = latest.lock();
    const bool isBusy = earlier && !(*earlier && (*earlier)->isDone);
    if (!isBusy)
        Run(Load(std::move(target)));
}

Task SceneManager::Load(Target target) {
    const auto operation = std::make_shared<Operation>();
    latest = operation;

    co_await AwaitEach(*this, OnBeginSceneLoad);
    OnCurrentSceneUnload.Dispatch();

    *operation = std::visit([](const auto& scene) { return Engine::Current().LoadScene(scene); }, target);
    const SceneLoad& load = **operation;
    while (!load.isDone) {
        co_await NextFrame();
        OnSceneLoadProgress.Dispatch(load.progress);
    }

    co_await AwaitEach(*this, OnEndSceneLoad);
}

} // namespace cog
