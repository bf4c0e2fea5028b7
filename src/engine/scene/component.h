#pragma once

#include "engine/core/ref.h"
#include "engine/injection/injected.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/task.h"

namespace cog {

/// A piece of behaviour or data on a scene object. The engine calls the steps below; it visits only the
/// components that override a per-frame step, so the others cost nothing.
///
/// A component is *running* while it is enabled and its object is active in the hierarchy.
class Component : public Tracked {
public:
    /// Once, in the call to `SceneObject::Add`, possibly in the middle of a recipe.
    virtual void OnAdded() {}
    /// Once, after injection, when the object is first active. All of a new subtree wakes before any of it is
    /// enabled.
    virtual void OnWake() {}
    /// Each time the component begins running.
    virtual void OnEnable() {}
    /// Once, before the first per-frame step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After every `OnFrame`, task and tween of the frame.
    virtual void OnLateFrame() {}
    /// Each time the component stops running, also ahead of its destruction.
    virtual void OnDisable() {}
    /// Once, if it ever woke. Everything destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    /// The object has been moved under another parent. Called whether running or not.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, activated or deactivated. Called whether running or not.
    virtual void OnChildrenChanged() {}
    /// Whether `OnStart` comes before that of the components that do not ask for it.
    virtual bool StartsFirst() const { return false; }

    SceneObject& Object() const { return *object_; }

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return isRunning_; }

    /// Removes this component, and not its object, at the end of the frame.
    void DestroyComponent();

    /// Starts a task without waiting for it. It goes on while the component is disabled and dies with it.
    RunningTask Run(Task task) const { return cog::Run(*this, std::move(task)); }

    /// The type and the object's path, for messages.
    std::string Describe() const;

private:
    friend class Container;
    friend class InjectionSlot;
    friend class Lifecycle;
    friend class SceneObject;
    friend class StepList;

    // The underscores leave these common names free for subclasses.
    SceneObject* object_ = nullptr;
    const TypeKey* type_ = nullptr;
    InjectionSlot* firstSlot = nullptr;
    /// The per-frame steps that the class overrides, and the lists that hold it now.
    Steps steps_ = 0;
    Steps listedIn_ = 0;
    bool isEnabled_ = true;
    bool isAwake_ = false;
    bool isRunning_ = false;
    bool isStarted_ = false;
    bool isEnding_ = false;
};

} // namespace cog
