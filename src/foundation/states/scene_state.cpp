/*
 * Each method stores the new value before it dispatches, so an observer that asks the state
 * already gets the new answer, and a nested call with the same value dispatches nothing.
 */
#include "foundation/states/scene_state.h"

#include <utility>

namespace cog {

void SceneState::InternalBecomeTopmost() {
    if (!std::exchange(isTopmost, true))
        OnBecomeTopmost.Dispatch();
}

void SceneState::InternalResignTopmost() {
    if (std::exchange(isTopmost, false))
        OnResignTopmost.Dispatch();
}

void SceneState::InternalActivate() {
    if (!std::exchange(isVisible, true))
        OnActivate.Dispatch();
}

void SceneState::InternalDeactivate() {
    if (std::exchange(isVisible, false))
        OnDeactivate.Dispatch();
}

void SceneState::InternalSetSortingOrder(int order) {
    if (std::exchange(sortingOrder, order) != order)
        OnSortingOrderChanged.Dispatch(order);
}

} // namespace cog
