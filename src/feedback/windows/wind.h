#pragma once

#include "feedback/binding/ui_elem_extension.h"
#include "feedback/windows/wind_kinds.h"
#include "foundation/states/scene_state_manager.h"

namespace cog {

/// A window of either scene. It is open exactly while its own scene state is visible.
class WindBase : public AbstractBehaviour, public virtual IUIElemExtension {
public:
    /// Takes the first state on the window's object or below it. An override calls this one first.
    void Init() override;
    /// Right after the state is pushed.
    virtual void OnOpenWind() = 0;
    /// Right before the state is popped.
    virtual void OnCloseWind() = 0;

    void DoOpenWind();
    void DoCloseWind();
    bool IsOpenWind() const { return sceneStateTHIS && sceneStateTHIS->IsVisible(); }

protected:
    Injected<ISceneStateManager> sceneStateManager{this};
    SceneState* sceneStateTHIS = nullptr;
};

/// Base of the battle scene's windows.
class AbstractWind : public WindBase {
public:
    TypeWind typeWind{};
};

/// Base of the menu scene's windows.
class WindMetaOne : public WindBase {
public:
    TypeWindMeta typeWindMeta{};
};

/// A window that only shows what the scene put in it.
template <class Base>
class PlainWind : public Base {
public:
    void OnOpenWind() override {}
    void OnCloseWind() override {}
};

using WindStd = PlainWind<AbstractWind>;
using WindMetaOne_Std = PlainWind<WindMetaOne>;

} // namespace cog
