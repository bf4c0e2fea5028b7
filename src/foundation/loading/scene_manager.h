#pragma once

#include "engine/runtime/engine.h"
#include "foundation/base/abstract_service.h"

#include <variant>

namespace cog {

/// Awaited before the scene is replaced.
struct IOnBeginSceneLoad : BasicHook<IOnBeginSceneLoad, Task> {};
struct IOnCurrentSceneUnload : Hook<IOnCurrentSceneUnload> {};
/// Each frame of the load, with its progress from 0 to 1.
struct IOnSceneLoadProgress : Hook<IOnSceneLoadProgress, float> {};
/// Awaited once the new scene has woken.
struct IOnEndSceneLoad : BasicHook<IOnEndSceneLoad, Task> {};

/// Replaces the scene over several frames, telling its observers of each step.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;

    /// A request is refused while an earlier one has yet to replace the scene.
    virtual void LoadSceneAsync(std::string sceneName) = 0;
    virtual void LoadSceneAsync(int sceneNomer) = 0;
    virtual int GetCountScenes() const = 0;

    ObserverList<IOnBeginSceneLoad> OnBeginSceneLoad;
    ObserverList<IOnCurrentSceneUnload> OnCurrentSceneUnload;
    ObserverList<IOnSceneLoadProgress> OnSceneLoadProgress;
    ObserverList<IOnEndSceneLoad> OnEndSceneLoad;
};

/// The scene loader. It belongs in the surviving context, since it outlasts the scene that calls it.
class SceneManager : public AbstractService<ISceneManager>, public ISceneManager {
public:
    void LoadSceneAsync(std::string sceneName) override { Start(std::move(sceneName)); }
    void LoadSceneAsync(int sceneNomer) override { Start(sceneNomer); }
    int GetCountScenes() const override { return Engine::Current().SceneCount(); }

private:
    using Target = std::variant<int, std::string>;
    /// The engine's side of a load; null during the begin step.
    using Operation = std::shared_ptr<const SceneLoad>;

    void Start(Target target);
    Task Load(Target target);

    /// Owned by the latest load's routine, so that it lapses however that ends.
    std::weak_ptr<Operation> latest;
};

} // namespace cog
