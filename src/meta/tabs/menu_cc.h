#pragma once

#include "engine/injection/injected.h"
#include "feedback/common/kind_map.h"
#include "foundation/base/abstract_behaviour.h"
#include "progress/kinds/meta_kinds.h"

namespace cog {

class MenuOne;
class UiRect;

/// The tab bar: it makes the tabs and has the selected one drawn big.
class MenuCC : public AbstractBehaviour {
public:
    /// Empties the bar.
    void Init();
    /// Throws for a second tab of one kind.
    void AddMenuOne(TypeMenu typeMenu, bool isBig);
    /// A kind that the bar lacks leaves every tab small.
    void OpenMenuOne(TypeMenu typeMenu);
    void ForceRebuildLayoutImmediate();

    /// Carries a `MenuOne` and a button.
    Template prefab_MenuOne;
    /// The layout that the tabs are put in.
    SceneObject* TFM_parent = nullptr;

private:
    Injected<Container> diContainer{this};
    UiRect* myRect = nullptr;
    KindMap<TypeMenu, MenuOne*> Dictionary_TypeMenu_MenuOne;
};

} // namespace cog
