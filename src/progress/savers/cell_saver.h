#pragma once

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "foundation/savers/abstract_saver.h"
#include "progress/kinds/match_kinds.h"

namespace cog {

/// The player's progress with one kind of cell.
struct CellSave {
    TypeCell typeCell = TypeCell::not_;
    /// The card level; each above 1 adds a tenth to the stock of a field or building.
    int lvlCell = 1;
    bool isOpenCell = false;
    /// Whether the menu lets the level be raised.
    bool isCanProkachka = false;

    auto Fields() {
        return std::array{Field{"typeCell", &typeCell}, Field{"lvlCell", &lvlCell},
                          Field{"isOpenCell", &isOpenCell}, Field{"isCanProkachka", &isCanProkachka}};
    }
};

/// A kind of cell: how it looks and what the dial gets from it.
struct CellTable {
    TypeCell typeCell = TypeCell::not_;
    CellSave CellSaveBegin;
    std::string name_Cell;
    std::string description_Cell;
    /// Free to build on.
    bool isEmpty = false;
    bool isTower = false;

    Sprite mainSprite_my;
    Sprite mainSprite_enemy;
    /// If there are any, a cell shows one of these at random in place of its side's picture.
    std::vector<Sprite> mainSprite_dop;
    Color bgColor = colors::clear;

    /// What a field yields at each pass of the dial.
    std::vector<TypeRes> plus_typeResS;
    /// What a camp or tower grows.
    TypeUnit plus_typeUnit = TypeUnit::not_;
    /// The passes that a field or building lasts (negative: for ever), or the units of a camp at level 1.
    int maxCountPlus = 0;
    /// The highest level that a camp or tower reaches within a match.
    int maxLvl = 1;
    /// The experience at which the end of a match unlocks it.
    int experienceForOpen = -1;

    // What the opponent plans by.
    bool isCellRes = false;
    bool isCellRes_wood = false;
    bool isCellRes_food = false;
    bool isCellUnit = false;
    bool isSea = false;
};

struct IOnChangeCell : Hook<IOnChangeCell> {};

/// The kinds of cell, with the level that the player has raised each to.
class CellSaver : public AbstractSaver<TypeCell, CellSave, CellTable, CellSaver> {
public:
    CellSaver() : AbstractSaver(&CellTable::typeCell, &CellTable::CellSaveBegin, &CellSave::typeCell) {}

    bool Save() override { return SaveAndNotify(OnChangeCell); }

    const CellTable& Get_CellTable(TypeCell kind) const { return Get_Table(kind); }
    const std::vector<CellTable>& Get_CellTableS() const { return xxxTableS; }
    CellSave& Get_CellSave(TypeCell kind) { return Get_Save(kind); }
    std::vector<CellSave>& Get_CellSaveS() { return list_XXXSave; }

    ObserverList<IOnChangeCell> OnChangeCell;
};

} // namespace cog
