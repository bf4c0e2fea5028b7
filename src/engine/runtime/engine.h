#pragma once

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/type_key.h"
#include "engine/runtime/input.h"
#include "engine/runtime/platform.h"
#include "engine/runtime/system.h"
#include "engine/runtime/time.h"
#include "engine/scene/template.h"

#include <memory>
#include <vector>

namespace cog {

class Lifecycle;

/// A game as the engine sees it: what survives every load, and the scenes by build index.
struct SceneCatalog {
    Recipe surviving;
    std::vector<Template> scenes;
};

/// How far a requested scene load has come.
struct SceneLoad {
    int index = 0;
    float progress = 0;
    bool isDone = false;
};

/// Owns the scene tree and the systems, and runs them one frame at a time. There is one at a time.
class Engine {
public:
    explicit Engine(Platform& platform);
    /// Destroys the scene, then the surviving context, each with its disable and destroy steps.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() { return *current; }

    /// Builds the surviving context and scene 0. Throws when a recipe fails or a binding is missing.
    void Boot(SceneCatalog catalog);
    /// Runs one frame that covers `realSeconds`. Drawing it is the caller's business.
    void RunFrame(float realSeconds);
    /// Brings up to date what exists only to be seen, such as animated poses.
    void PreparePicture() { RunStage(Stage::Picture); }

    /// Replaces the scene at the start of the next frame. Throws for a scene that the catalog lacks.
    std::shared_ptr<const SceneLoad> LoadScene(int index);
    std::shared_ptr<const SceneLoad> LoadScene(std::string_view name);
    int SceneCount() const { return static_cast<int>(catalog.scenes.size()); }
    int SceneIndex() const { return sceneIndex; }
    /// The current scene's root; search it to search the scene.
    SceneObject& Scene() const { return *scene; }
    /// The surviving context's root, and the top of the tree: the scene is its last child.
    SceneObject& Root() const;
    Lifecycle& Objects() const { return *lifecycle; }

    /// The system of this type, made on first use.
    template <class T>
    T& Get() {
        if (T* system = Find<T>())
            return *system;
        auto system = std::make_unique<T>();
        return static_cast<T&>(*systems.emplace_back(typeKey<T>, std::move(system)).second);
    }

    /// The system of this type if something has used it, else null.
    template <class T>
    T* Find() const {
        for (const auto& [type, system] : systems)
            if (&type == &typeKey<T>)
                return static_cast<T*>(system.get());
        return nullptr;
    }

    Platform& platform;
    Clock clock;
    Input input;
    /// The generators of the game's rules. What is only for show, such as particles, brings its own.
    Random realRandom;
    Random integerRandom;

private:
    void AdvanceClock(float realSeconds);
    void FinishLoad();
    void Unload();
    void RunPhysics();
    void RunStage(Stage stage);

    static inline Engine* current = nullptr;

    std::vector<std::pair<const TypeKey&, std::unique_ptr<System>>> systems;
    std::unique_ptr<Lifecycle> lifecycle;
    SceneCatalog catalog;
    Ref<SceneObject> scene;
    int sceneIndex = 0;
    std::shared_ptr<SceneLoad> load;
};

/// The logical screen, in pixels.
inline Vector2 ScreenSize() {
    return Engine::Current().platform.ScreenSize();
}

} // namespace cog
