#pragma once

#include "engine/scene/component.h"

namespace cog {

/// Fades and switches off its object and everything below it. Groups inside groups combine.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// When false, the controls still stop the pointer but do not respond.
    bool interactable = true;
    /// When false, the pointer passes through.
    bool blocksRaycasts = true;

    /// Whether every group at or above `object` is interactable.
    static bool AllowsInteraction(const SceneObject& object);
};

} // namespace cog
