/*
 * Lets a flag decide whether to push or pop, so repeated calls to Hold or Release leave the stack
 * as it is.
 */
#include "feedback/common/held_state.h"

namespace cog {

void HeldState::Hold() {
    if (!std::exchange(isOnSceneState, true))
        sceneStateManager->Push(*state);
}

void HeldState::HoldOnTop() {
    if (isOnSceneState && !state->IsTopmost())
        sceneStateManager->GoTop(*state);
    Hold();
}

void HeldState::Release() {
    if (std::exchange(isOnSceneState, false))
        sceneStateManager->Pop(*state);
}

} // namespace cog
