/*
 * Keeps the states in a list whose last element is the top. Push, Pop and GoTop change that list
 * at once and flag it; the next pass then copies it to a cache, from which it tells the states
 * their new standing and walks them. Frame, physics and late steps are such passes.
 */
#include "foundation/states/scene_state_manager.h"

#include "engine/runtime/time.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace cog {
namespace {

// Throws std::bad_cast for a state that is not a SceneState.
Ref<SceneState> Entry(ISceneState& state) {
    return dynamic_cast<SceneState&>(state);
}

} // namespace

void SceneStateManager::Push(ISceneState& state) {
    Push(state, static_cast<int>(states.size()));
}

void SceneStateManager::Push(ISceneState& state, int n) {
    // A place equal to the size is allowed and means the top: with three states, 0 to 3 are valid.
    if (n < 0 || n > std::ssize(states))
        throw std::out_of_range("A state is pushed to a place outside the stack");
    const Ref<SceneState> entry = Entry(state);
    states.insert(states.begin() + n, entry);
    statesListChanged = true;
    entry->InternalActivate();
}

void SceneStateManager::Pop(ISceneState& state) {
    const Ref<SceneState> entry = Entry(state);
    if (!entry)
        return;
    statesListChanged = true;
    if (const auto place = std::ranges::find(states, entry); place != states.end())
        states.erase(place);
    // The topmost state resigns here, before it is deactivated. Its successor is told only at the
    // next rebuild.
    if (entry == currentState) {
        entry->InternalResignTopmost();
        currentState = nullptr;
    }
    entry->InternalDeactivate();
}

void SceneStateManager::GoTop(ISceneState& state) {
    const Ref<SceneState> entry = Entry(state);
    const auto place = std::ranges::find(states, entry);
    if (place == states.end())
        return;
    statesListChanged = true;
    // With A, B, C from the bottom, raising A gives C, B, A: the former top drops to A's place.
    std::swap(*place, states.back());
    entry->InternalActivate();
}

auto SceneStateManager::CachedGameStates() {
    // A state that was destroyed without being popped leaves the stack here.
    const auto gone = std::erase_if(states, [](const Ref<SceneState>& state) { return !state; });
    if (statesListChanged || gone > 0)
        Rebuild();
    return std::views::reverse(statesCache);
}

void SceneStateManager::Rebuild() {
    // Cleared before observers are told anything, so that a push or pop they make in response
    // calls for another rebuild.
    statesListChanged = false;
    statesCache = states;

    const Ref<SceneState> top = statesCache.empty() ? Ref<SceneState>() : statesCache.back();
    if (top != currentState) {
        // The new top is told before the former one resigns, and by then CurrentState already
        // gives the new one.
        const Ref<SceneState> former = std::exchange(currentState, top);
        if (top)
            top->InternalBecomeTopmost();
        if (former)
            former->InternalResignTopmost();
    }

    int order = 0;
    for (const Ref<SceneState>& state : statesCache)
        state->InternalSetSortingOrder(order++);
}

// The state that holds updates back still gets the dispatch itself; only those below it are left
// out.
template <class T, class... Args>
void SceneStateManager::DispatchDown(ObserverList<T> ISceneState::* list, Args... args) {
    for (const Ref<SceneState>& state : CachedGameStates()) {
        ((*state).*list).Dispatch(args...);
        if (!state->UpdateParentState())
            break;
    }
}

void SceneStateManager::OnStart() {
    for (SceneState* state : InitialStates)
        Push(*state);
}

void SceneStateManager::OnPhysicsStep() {
    DispatchDown(&ISceneState::OnFixedUpdate);
}

void SceneStateManager::OnFrame() {
    const float timeDelta = Time::Delta();
    bool reach = true;
    for (const Ref<SceneState>& state : CachedGameStates()) {
        if (reach)
            state->OnUpdate.Dispatch(timeDelta);
        else
            state->OnUpdateDuringPause.Dispatch(timeDelta);
        // Once false it stays false: if the middle one of three states holds updates back, the top
        // and middle get OnUpdate and the bottom OnUpdateDuringPause.
        reach = reach && state->UpdateParentState();
    }

    nowRare += timeDelta;
    if (nowRare >= maxRare) {
        // The remainder is carried over, and a frame dispatches once at most. A frame of 0.25
        // seconds from zero leaves 0.15, so the next frame dispatches again.
        nowRare -= maxRare;
        DispatchDown(&ISceneState::OnRareUpdate, maxRare);
    }
}

void SceneStateManager::OnLateFrame() {
    DispatchDown(&ISceneState::OnLateUpdate, Time::Delta());
}

} // namespace cog
