#pragma once

#include "progress/tables/game_tables.h"

// What the parts of the validator share.

namespace cog::rules {

/// An entry under examination; calling it states a rule that the entry must keep.
struct Subject {
    std::string_view file;
    std::string_view entry;

    void operator()(bool isKept, std::string_view rule) const {
        if (!isKept)
            throw TableError(file, entry, rule);
    }
};

inline Subject About(const CardTable& card) {
    return {"cards.json", EnumName(card.typeCard)};
}
inline Subject About(const CellTable& cell) {
    return {"cells.json", EnumName(cell.typeCell)};
}
inline Subject About(const ResTable& resource) {
    return {"resources.json", EnumName(resource.typeRes)};
}

/// The table of a kind, once the set is known to be complete.
template <class Table, class Kind>
const Table& TableOf(const std::vector<Table>& tables, Kind Table::* key, Kind kind) {
    return *std::ranges::find(tables, kind, key);
}

/// Cards, cells and units make sense, and the tutorial can be played.
void CheckMatch(const GameTables& tables);
/// Things open when the experience bar says so, and never before what they need.
void CheckUnlocks(const GameTables& tables);
/// The way through the arenas has no dead end, and the menu has what it shows.
void CheckMenu(const GameTables& tables);

} // namespace cog::rules
