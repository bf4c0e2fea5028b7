/*
 * Climbs from an object to its root and refuses at the first enabled group that is not
 * interactable.
 */
#include "engine/ui/canvas_group.h"

namespace cog {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (const auto* group = above->Find<CanvasGroup>();
            group && group->IsEnabled() && !group->interactable)
            return false;
    return true;
}

} // namespace cog
