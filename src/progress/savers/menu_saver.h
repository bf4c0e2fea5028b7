#pragma once

#include "engine/graphics/sprite.h"
#include "feedback/windows/wind_kinds.h"
#include "foundation/savers/abstract_saver.h"
#include "progress/kinds/meta_kinds.h"

namespace cog {

/// Whether a tab is unlocked.
struct MenuSave {
    TypeMenu typeMenu = TypeMenu::not_;
    bool isOpenMenu = false;

    auto Fields() { return std::array{Field{"typeMenu", &typeMenu}, Field{"isOpenMenu", &isOpenMenu}}; }
};

/// A tab: its button and the window that it shows.
struct MenuTable {
    TypeMenu typeMenu = TypeMenu::not_;
    MenuSave MenuSaveBegin;
    std::string title;
    Sprite icon;
    TypeWindMeta typeWindMeta = TypeWindMeta::not_;
    /// The experience at which the end of a match unlocks it.
    int experienceForOpen = -1;
};

struct IOnChangeMenu : Hook<IOnChangeMenu> {};

/// The tabs of the menu, and which of them are unlocked.
class MenuSaver : public AbstractSaver<TypeMenu, MenuSave, MenuTable, MenuSaver> {
public:
    MenuSaver() : AbstractSaver(&MenuTable::typeMenu, &MenuTable::MenuSaveBegin, &MenuSave::typeMenu) {}

    bool Save() override { return SaveAndNotify(OnChangeMenu); }

    const MenuTable& Get_MenuTable(TypeMenu kind) const { return Get_Table(kind); }
    const std::vector<MenuTable>& Get_MenuTableS() const { return xxxTableS; }
    MenuSave& Get_MenuSave(TypeMenu kind) { return Get_Save(kind); }
    std::vector<MenuSave>& Get_MenuSaveS() { return list_XXXSave; }

    ObserverList<IOnChangeMenu> OnChangeMenu;
};

} // namespace cog
