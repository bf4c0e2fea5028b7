#pragma once

#include "engine/scene/scene_object.h"

#include <ranges>

namespace cog {

/// Destroys every child. They are deactivated first, so that a layout forgets them at once.
inline void DestroyChildren(SceneObject& parent) {
    for (SceneObject* child : std::views::reverse(parent.Children())) {
        child->SetActive(false);
        child->Destroy();
    }
}

} // namespace cog
