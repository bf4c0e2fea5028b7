#pragma once

#include "engine/runtime/assets.h"
#include "progress/savers/arena_saver.h"
#include "progress/savers/card_saver.h"
#include "progress/savers/cell_saver.h"
#include "progress/savers/chest_saver.h"
#include "progress/savers/chest_slot_saver.h"
#include "progress/savers/liga_saver.h"
#include "progress/savers/menu_saver.h"
#include "progress/savers/res_saver.h"
#include "progress/savers/unit_saver.h"

#include <climits>

namespace cog {

/// The `experienceForOpen` of what stays closed.
inline constexpr int neverOpens = INT_MAX;

/// The game's content, as authored in `assets/tables`. The units have no templates yet.
struct GameTables {
    std::vector<CardTable> cards;
    std::vector<CellTable> cells;
    std::vector<ResTable> resources;
    std::vector<UnitTable> units;
    std::vector<ArenaTable> arenas;
    std::vector<ChestTable> chests;
    std::vector<ChestSlotTable> chestSlots;
    std::vector<LigaTable> leagues;
    std::vector<MenuTable> tabs;
    std::vector<Sprite> avatars;
    std::vector<std::string> nicknames;
};

/// A table is unreadable or breaks a rule.
class TableError : public std::runtime_error {
public:
    TableError(std::string_view file, std::string_view entry, std::string_view rule)
        : std::runtime_error(fmt::format("tables/{}: {}: {}", file, entry, rule)) {}
};

/// Reads and validates every table; throws `TableError`. `read` gives the text of an asset.
GameTables LoadTables(const std::function<std::string(const std::filesystem::path&)>& read = ReadAsset);

/// Throws `TableError` at the first broken one of the rules that keep the game playable to its end.
void ValidateTables(const GameTables& tables);

} // namespace cog
