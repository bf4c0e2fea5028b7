#pragma once

#include "engine/scene/template.h"
#include "foundation/savers/abstract_saver.h"
#include "progress/kinds/match_kinds.h"

namespace cog {

/// There is no progress to keep about a unit.
struct UnitSave {
    TypeUnit typeUnit = TypeUnit::not_;

    auto Fields() { return std::array{Field{"typeUnit", &typeUnit}}; }
};

/// A type of unit: its strength and its place in the army.
struct UnitTable {
    TypeUnit typeUnit = TypeUnit::not_;
    UnitSave UnitSaveBegin;
    std::string name_Unit;
    Template prefabUnit;

    float stat_damage = 30;
    float stat_hp = 100;
    float stat_HitsSecond = 0.5f;
    /// In percent. The menu shows it, but no hit is critical.
    float stat_CritChance = 0;

    bool isLineForword = false;
    bool isLineArcher = false;
    bool isLineTower = false;
};

struct IOnChangeUnit : Hook<IOnChangeUnit> {};

/// The types of unit.
class UnitSaver : public AbstractSaver<TypeUnit, UnitSave, UnitTable, UnitSaver> {
public:
    UnitSaver() : AbstractSaver(&UnitTable::typeUnit, &UnitTable::UnitSaveBegin, &UnitSave::typeUnit) {}

    bool Save() override { return SaveAndNotify(OnChangeUnit); }

    const UnitTable& Get_UnitTable(TypeUnit kind) const { return Get_Table(kind); }
    const std::vector<UnitTable>& Get_UnitTableS() const { return xxxTableS; }
    UnitSave& Get_UnitSave(TypeUnit kind) { return Get_Save(kind); }
    std::vector<UnitSave>& Get_UnitSaveS() { return list_XXXSave; }

    ObserverList<IOnChangeUnit> OnChangeUnit;
};

} // namespace cog
