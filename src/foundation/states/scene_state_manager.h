#pragma once

#include "foundation/states/scene_state.h"

namespace cog {

/// The scene's stack of states. Visibility changes within these calls; which state is topmost, and the
/// sorting orders, change when the next pass over the stack begins.
class ISceneStateManager {
public:
    virtual ~ISceneStateManager() = default;

    /// The top state as of the last pass; null once that state is popped.
    virtual ISceneState* CurrentState() const = 0;

    /// Puts the state on top, even if the stack already holds it.
    virtual void Push(ISceneState& state) = 0;
    /// Inserts the state at place `n` from the bottom.
    virtual void Push(ISceneState& state, int n) = 0;
    /// Removes the state from wherever it is, and deactivates it.
    virtual void Pop(ISceneState& state) = 0;
    /// Swaps a state that is in the stack with the top one.
    virtual void GoTop(ISceneState& state) = 0;
};

/// Keeps the stack and dispatches every per-frame hook, from the top state down.
class SceneStateManager : public AbstractService<ISceneStateManager>, public ISceneStateManager {
public:
    ISceneState* CurrentState() const override { return currentState.Get(); }
    void Push(ISceneState& state) override;
    void Push(ISceneState& state, int n) override;
    void Pop(ISceneState& state) override;
    void GoTop(ISceneState& state) override;

    /// Others may push in their own start step, and expect the initial states to lie below.
    bool StartsFirst() const override { return true; }
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// Pushed at the start, the first at the bottom.
    std::vector<SceneState*> InitialStates;

private:
    static constexpr float maxRare = 0.1f;

    /// The stack, top first, as a pass walks it whatever its observers push and pop.
    auto CachedGameStates();
    void Rebuild();
    /// Dispatches one list of each state that updates reach.
    template <class T, class... Args>
    void DispatchDown(ObserverList<T> ISceneState::* list, Args... args);

    Ref<SceneState> currentState;
    std::vector<Ref<SceneState>> states;
    std::vector<Ref<SceneState>> statesCache;
    bool statesListChanged = false;
    float nowRare = 0;
};

} // namespace cog
