/*
 * Decides whether the loaded tables can be used, throwing a TableError at the first fault.
 * ValidateTables first matches each list against the values of its enum, then runs the rules that
 * compare entries with one another.
 */
#include "progress/tables/rules.h"

namespace cog {
namespace {

/// Code finds arenas, chests and leagues by position as well as by kind, so order is asked of every list.
template <class Table, class Kind>
void CheckComplete(std::string_view file, const std::vector<Table>& tables, Kind Table::* key) {
    const std::vector<Kind> kinds = EnumValues<Kind>();
    // The size is tested before the index, so a short list fails instead of being read past its
    // end. For kinds A, B, C and a list A, C, the error names B.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        rules::Subject{file, EnumName(kinds[i])}(i < tables.size() && tables[i].*key == kinds[i],
                                                 "every kind has one entry, in the order of their numbers");
    // Every kind has matched by now, so a difference in size can only mean surplus entries.
    rules::Subject{file, "the list"}(tables.size() == kinds.size(), "no kind has a second entry");
}

} // namespace

void ValidateTables(const GameTables& tables) {
    CheckComplete("cards.json", tables.cards, &CardTable::typeCard);
    CheckComplete("cells.json", tables.cells, &CellTable::typeCell);
    CheckComplete("resources.json", tables.resources, &ResTable::typeRes);
    CheckComplete("units.json", tables.units, &UnitTable::typeUnit);
    CheckComplete("arenas.json", tables.arenas, &ArenaTable::typeArena);
    CheckComplete("chests.json", tables.chests, &ChestTable::typeChest);
    CheckComplete("chest_slots.json", tables.chestSlots, &ChestSlotTable::typeChestSlot);
    CheckComplete("leagues.json", tables.leagues, &LigaTable::typeLiga);
    CheckComplete("tabs.json", tables.tabs, &MenuTable::typeMenu);

    // These look entries up without handling a missing one, so they must follow the checks above.
    rules::CheckMatch(tables);
    rules::CheckUnlocks(tables);
    rules::CheckMenu(tables);
}

} // namespace cog
