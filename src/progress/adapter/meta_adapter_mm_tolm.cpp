/*
 * Turns a menu card into the cell kind of the same number and reads what the menu shows from the
 * cell saver's table and saved level. `PlusLevel` raises that level, saves it and refreshes the
 * faces, while statistics are computed afresh on each request. A card without a matching cell
 * gives empty results and cannot be upgraded.
 */
#include "progress/adapter/meta_adapter_mm_tolm.h"

#include "progress/savers/unit_saver.h"

namespace cog {

namespace {

using Rows = std::vector<StatAdapter>;
constexpr TypeStatAdapter cardStd = TypeStatAdapter::cardStd;

std::optional<TypeCell> CellOf(TypeCardMeta card) {
    // The cast relies on both enums sharing their numbers, as `Sea_Fish` is 63 in each; a number
    // that `TypeCell` does not name gives no cell.
    const auto cell = static_cast<TypeCell>(card);
    return cell == TypeCell::not_ || EnumName(cell).empty() ? std::nullopt : std::optional(cell);
}

/// Each level above the first adds a tenth.
float AtLevel(float base, int level) {
    // A base of 50 at level 3 gives 50 + 50 * 0.1 * 2 = 60.
    return base + base * 0.1f * static_cast<float>(level - 1);
}

StatAdapter SpreadRow(const char* icon, const char* name, float value) {
    // Truncating first keeps the format from rounding: 57 reads 51 - 62, although 1.1 * 57 is
    // 62.7.
    return {cardStd, icon,
            name,    fmt::format("{:.0f} - {:.0f}", std::trunc(0.9f * value), std::trunc(1.1f * value)),
            value,   0};
}

void AddUnitRows(Rows& rows, const UnitTable& unit, int level) {
    rows.push_back(SpreadRow("Damage", "Damage:", AtLevel(unit.stat_damage, level)));
    if (!unit.isLineTower)
        rows.push_back(SpreadRow("Health", "Health:", AtLevel(unit.stat_hp, level)));
    rows.emplace_back(cardStd, "AttackSpeed",
                      "Attack Speed:", fmt::format("{:.1f} / s", unit.stat_HitsSecond));
    // Adds a whole percentage point per level rather than a tenth, so a chance of 5 reads 7.0 % at
    // level 3.
    const float critical = unit.stat_CritChance + static_cast<float>(level - 1);
    rows.emplace_back(cardStd, "CriticalHit", "Critical Hit:", fmt::format("{:.1f} %", critical), critical,
                      1);
    rows.emplace_back(cardStd, "MaxUnits", "Party Size:", unit.isLineTower ? "3-5 towers" : "3-5 units");
}

void AddStockRows(Rows& rows, const CellTable& cell, int level) {
    using enum TypeCell;
    // The stock may be fractional and is shown so: 15 at level 2 reads 16.5.
    const float stock = AtLevel(static_cast<float>(cell.maxCountPlus), level);
    const StatAdapter gathering(cardStd, "Sbor",
                                "Gather Rate:", fmt::format("{} per pass.", cell.plus_typeResS.size()));
    switch (cell.typeCell) {
    case Sea_Fish:
        rows.emplace_back(cardStd, "MaxRes", "Max Resources:", "Infinite");
        rows.push_back(gathering);
        break;
    case Sea_Mine:
    case Res_Tree:
    case Res_Tree_2:
    case Res_Tree_3:
    case Res_Sawmill:
    case Res_Wheat:
    case Res_Wheat_2:
    case Res_Mill:
    case Res_Steel:
        rows.emplace_back(cardStd, "MaxRes", "Max Resources:", fmt::format("{}", stock), stock, 0);
        rows.push_back(gathering);
        break;
    case Build_Turbine:
        rows.emplace_back(cardStd, "CountBonus", "Boost Count:", fmt::format("{}", stock), stock, 0);
        break;
    // Other named kinds, camps and towers among them, add no rows here; only an unnamed number
    // throws.
    default:
        if (EnumName(cell.typeCell).empty())
            throw std::out_of_range("a cell table is of no known kind");
    }
}

} // namespace

InfoAdapter MetaAdapterMM_Tolm::Get_InfoAdapter(TypeCardMeta t) const {
    const std::optional<TypeCell> kind = CellOf(t);
    if (!kind)
        return {};
    const CellSave& record = cellSaver->Get_CellSave(*kind);
    const CellTable& cell = cellSaver->Get_CellTable(*kind);
    return {record.lvlCell,     record.isOpenCell, record.isCanProkachka, cell.bgColor,
            cell.mainSprite_my, cell.name_Cell,    cell.description_Cell};
}

std::vector<StatAdapter> MetaAdapterMM_Tolm::Get_List_StatAdapter(TypeCardMeta t) const {
    Rows rows;
    if (const std::optional<TypeCell> kind = CellOf(t)) {
        const CellTable& cell = cellSaver->Get_CellTable(*kind);
        const int level = cellSaver->Get_CellSave(*kind).lvlCell;
        // The unit's rows scale by the level of the cell that grows it.
        if (cell.plus_typeUnit != TypeUnit::not_)
            AddUnitRows(rows, unitSaver->Get_UnitTable(cell.plus_typeUnit), level);
        AddStockRows(rows, cell, level);
    }
    return rows;
}

void MetaAdapterMM_Tolm::PlusLevel(TypeCardMeta t) {
    if (const std::optional<TypeCell> kind = CellOf(t)) {
        ++cellSaver->Get_CellSave(*kind).lvlCell;
        cellSaver->Save();
        Update_CardMetaTable();
    }
}

} // namespace cog
