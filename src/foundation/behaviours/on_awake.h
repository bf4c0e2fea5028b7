#pragma once

#include "engine/scene/component.h"

namespace cog {

/// Activates or deactivates some objects as it wakes.
template <bool Active>
class SetActiveOnAwake : public Component {
public:
    void OnWake() override {
        for (SceneObject* object : GOB_Show)
            object->SetActive(Active);
    }

    std::vector<SceneObject*> GOB_Show;
};

using ShowOnAwake = SetActiveOnAwake<true>;
using HideOnAwake = SetActiveOnAwake<false>;

/// Disables some renderers as it wakes.
class HideRendererS : public Component {
public:
    void OnWake() override {
        for (Component* renderer : renderer_hide)
            renderer->SetEnabled(false);
    }

    std::vector<Component*> renderer_hide;
};

/// Moves its object under another parent as it wakes; with none given, to the top of its scene.
class ReparentOnAwake : public Component {
public:
    void OnWake() override {
        Object().SetParent(NewParent ? *NewParent : Object().SceneRoot(),
                           KeepTransform ? Keep::WorldPose : Keep::LocalPose);
    }

    SceneObject* NewParent = nullptr;
    /// Whether it stays where it is in the world, rather than relative to its parent.
    bool KeepTransform = false;
};

} // namespace cog
