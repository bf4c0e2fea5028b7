#pragma once

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "foundation/savers/abstract_saver.h"
#include "progress/kinds/meta_kinds.h"

namespace cog {

/// There is no progress to keep about a level of chest.
struct ChestSave {
    TypeChest typeChest = TypeChest::not_;

    auto Fields() { return std::array{Field{"typeChest", &typeChest}}; }
};

/// A level of chest: what it takes to open, and what it holds.
struct ChestTable {
    TypeChest typeChest = TypeChest::not_;
    ChestSave ChestSaveBegin;
    int lvlChest = 0;
    int countMinutForOpen = 0;
    Sprite sprite;
    /// The rewards are drawn from x up to, but not including, y.
    Vector2Int countGem{0, 0};
    Vector2Int countCard{0, 0};
    /// The keys that open it at once.
    int keyForOpen = 0;
};

struct IOnChangeChest : Hook<IOnChangeChest> {};

/// The levels of chest.
class ChestSaver : public AbstractSaver<TypeChest, ChestSave, ChestTable, ChestSaver> {
public:
    ChestSaver()
        : AbstractSaver(&ChestTable::typeChest, &ChestTable::ChestSaveBegin, &ChestSave::typeChest) {}

    bool Save() override { return SaveAndNotify(OnChangeChest); }

    const ChestTable& Get_ChestTable(TypeChest kind) const { return Get_Table(kind); }
    const ChestTable& Get_ChestTable(int lvl) const { return Get_Table(TypeChest(lvl)); }
    const std::vector<ChestTable>& Get_ChestTableS() const { return xxxTableS; }
    ChestSave& Get_ChestSave(TypeChest kind) { return Get_Save(kind); }
    std::vector<ChestSave>& Get_ChestSaveS() { return list_XXXSave; }

    ObserverList<IOnChangeChest> OnChangeChest;
};

} // namespace cog
