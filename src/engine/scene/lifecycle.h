#pragma once

#include "engine/scene/step_list.h"

#include <functional>

namespace cog {

/// Takes objects and components through their lives: installs, injects and wakes what is new, keeps each
/// component running exactly while it should, calls the per-frame steps and carries out destruction.
/// The engine's own business; game code reaches it through `SceneObject` and `Component`.
class Lifecycle {
public:
    /// `onExpired` runs when destroyed objects have turned their references false but are not yet freed.
    explicit Lifecycle(std::function<void()> onExpired);

    static Lifecycle& Current();

    /// The top of the tree, which holds the surviving context and, as its last child, the current scene.
    SceneObject& Root() const { return *root; }
    /// Builds the surviving context on the root. Throws when a recipe fails or a binding is missing.
    void LaunchRoot(const Recipe& recipe);
    /// Builds a scene below the root, and throws likewise. `scene` is set before any of it wakes.
    void LaunchScene(const Template& source, Ref<SceneObject>& scene);

    /// Makes a freshly built subtree live: installed, injected from `container`, woken, enabled.
    static void Launch(SceneObject& object, Container* container);
    /// Runs a step in the making of `object`. If that throws, the object is deactivated and destroyed.
    static void DiscardOnFailure(SceneObject& object, const auto& step) {
        try {
            step();
        } catch (...) {
            Discard(object);
            throw;
        }
    }
    /// Wakes, enables or disables whatever a change of activation calls for.
    static void Refresh(SceneObject& object);
    static void Refresh(Component& component);

    void RunStarts();
    void RunPhysicsSteps() { physics.RunPass(); }
    void RunFrameSteps() { frame.RunPass(); }
    void RunLateSteps() { late.RunPass(); }
    void OrderChanged();

    void Doom(SceneObject& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    /// Destroys what was doomed, and what that dooms in turn.
    void DestroyDoomed();

private:
    static void Discard(SceneObject& object);
    static void Install(SceneObject& object, Container* container);
    static void RunInstallers(SceneObject& object, Container& container);
    static void Inject(SceneObject& object, Container* container);
    static void Propagate(SceneObject& object);
    static void Wake(Component& component);
    static void End(Component& component);
    void Free(const Ref<Component>& component);
    void Free(const Ref<SceneObject>& object);

    std::function<void()> onExpired;
    std::unique_ptr<SceneObject> root;
    StepList starts{step::start, &Component::OnStart};
    StepList physics{step::physics, &Component::OnPhysicsStep};
    StepList frame{step::frame, &Component::OnFrame};
    StepList late{step::late, &Component::OnLateFrame};
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// A stack of the components that the calls under way have yet to visit; callbacks may change the tree.
    std::vector<Component*> pending;
};

} // namespace cog
