/*
 * Builds a row of tabs from a prefab and keeps them by kind, so that one can be enlarged while the
 * others shrink. Init must run first, as it sets the rectangle that each relayout uses.
 */
#include "meta/tabs/menu_cc.h"

#include "engine/core/enum_names.h"
#include "engine/injection/container.h"
#include "engine/ui/layout.h"
#include "meta/common/children.h"
#include "meta/tabs/menu_one.h"

#include <fmt/format.h>

namespace cog {
namespace {

constexpr float resizeSeconds = 0.3f;
// Outlasts resizeSeconds, so that the last rebuild sees the tabs at their final size.
constexpr float relayoutSeconds = 0.4f;

} // namespace

void MenuCC::Init() {
    Dictionary_TypeMenu_MenuOne = {};
    myRect = &UiRect::Of(Object());
    DestroyChildren(*TFM_parent);
}

void MenuCC::AddMenuOne(TypeMenu typeMenu, bool isBig) {
    SceneObject& object = diContainer->Instantiate(prefab_MenuOne, TFM_parent);
    object.name = fmt::format("Tab_{}", EnumName(typeMenu));
    auto& tab = object.Get<MenuOne>();
    tab.Init(typeMenu, isBig);
    Dictionary_TypeMenu_MenuOne.Add(typeMenu, &tab);
    ForceRebuildLayoutImmediate();
}

void MenuCC::OpenMenuOne(TypeMenu typeMenu) {
    for (const auto& [kind, tab] : Dictionary_TypeMenu_MenuOne) {
        tab->Set_Small(resizeSeconds);
        if (kind == typeMenu)
            tab->Set_Big(resizeSeconds);
    }
    const auto rebuild = [this] { ForceRebuildLayoutImmediate(); };
    tween::AfterReal(*this, relayoutSeconds, rebuild).OnUpdate(rebuild);
}

void MenuCC::ForceRebuildLayoutImmediate() {
    // The tabs go before the bar, whose own layout depends on their sizes.
    for (const auto& [kind, tab] : Dictionary_TypeMenu_MenuOne)
        RebuildLayout(UiRect::Of(tab->Object()));
    RebuildLayout(*myRect);
}

} // namespace cog
