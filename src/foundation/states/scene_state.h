#pragma once

#include "foundation/base/abstract_service.h"

namespace cog {

/// Each frame while updates reach the state, with the scaled frame time.
struct IOnUpdate : Hook<IOnUpdate, float> {};
/// Each frame while a state above holds updates back, with the scaled frame time.
struct IOnUpdateDuringPause : Hook<IOnUpdateDuringPause, float> {};
struct IOnFixedUpdate : Hook<IOnFixedUpdate> {};
/// After all frame updates, with the scaled frame time.
struct IOnLateUpdate : Hook<IOnLateUpdate, float> {};
/// Every tenth of a second of game time, with that period.
struct IOnRareUpdate : Hook<IOnRareUpdate, float> {};
struct IOnHandleInput : Hook<IOnHandleInput, float> {};
struct IOnStateActivate : Hook<IOnStateActivate> {};
struct IOnStateDeactivate : Hook<IOnStateDeactivate> {};
struct IOnStateBecomeTopmost : Hook<IOnStateBecomeTopmost> {};
struct IOnStateResignTopmost : Hook<IOnStateResignTopmost> {};
/// With the state's new place, counted from the bottom of the stack.
struct IOnStateSortingOrderChanged : Hook<IOnStateSortingOrderChanged, int> {};

/// One layer of the screen, such as the board or a window, as the components within it see it.
class ISceneState {
public:
    virtual ~ISceneState() = default;

    virtual bool IsTopmost() const = 0;
    /// True from its push to its pop.
    virtual bool IsVisible() const = 0;
    virtual int SortingOrder() const = 0;
    /// Whether the states below keep their updates.
    virtual bool UpdateParentState() const = 0;

    ObserverList<IOnUpdate> OnUpdate;
    ObserverList<IOnUpdateDuringPause> OnUpdateDuringPause;
    ObserverList<IOnFixedUpdate> OnFixedUpdate;
    ObserverList<IOnLateUpdate> OnLateUpdate;
    ObserverList<IOnRareUpdate> OnRareUpdate;
    ObserverList<IOnStateActivate> OnActivate;
    ObserverList<IOnStateDeactivate> OnDeactivate;
    ObserverList<IOnStateBecomeTopmost> OnBecomeTopmost;
    ObserverList<IOnStateResignTopmost> OnResignTopmost;
    ObserverList<IOnStateSortingOrderChanged> OnSortingOrderChanged;
};

/// What only the state stack does to a state. Each of these notifies only if it changes something.
class ISceneStateInternal {
public:
    virtual ~ISceneStateInternal() = default;

    virtual void InternalBecomeTopmost() = 0;
    virtual void InternalResignTopmost() = 0;
    virtual void InternalActivate() = 0;
    virtual void InternalDeactivate() = 0;
    virtual void InternalSetSortingOrder(int order) = 0;
};

/// The state of the context that it sits in; a context holds one at most.
class SceneState : public AbstractService<ISceneState>, public ISceneState, public ISceneStateInternal {
public:
    bool IsTopmost() const override { return isTopmost; }
    bool IsVisible() const override { return isVisible; }
    int SortingOrder() const override { return sortingOrder; }
    bool UpdateParentState() const override { return updateParentState; }

    void InternalBecomeTopmost() override;
    void InternalResignTopmost() override;
    void InternalActivate() override;
    void InternalDeactivate() override;
    void InternalSetSortingOrder(int order) override;

    bool updateParentState = false;

private:
    bool isTopmost = false;
    bool isVisible = false;
    int sortingOrder = 0;
};

} // namespace cog
