/*
 * Loads the shipped tables as they are, then once per breakage with a single value changed, and
 * checks the message of the error that follows. LoadWith stands between the loader and the assets
 * and alters the text on its way through, so nothing on disk is touched.
 */
#include "progress/tables/game_tables.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace cog {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// One value changed in the shipped tables, and what the message must say.
struct Breakage {
    std::string file;
    std::string pointer;
    json value;
    std::string message;
};

GameTables LoadWith(const Breakage& breakage) {
    return LoadTables([&](const std::filesystem::path& name) {
        if (name.filename() != breakage.file)
            return ReadAsset(name);
        json table = json::parse(ReadAsset(name));
        // An empty pointer replaces the whole document, and a key that is not there is added,
        // which is how the unknown fields get in.
        table[json::json_pointer(breakage.pointer)] = breakage.value;
        return table.dump();
    });
}

TEST(Tables, TheShippedOnesKeepEveryRule) {
    // The breakages below rest on this: their errors mean something just because the unchanged
    // tables load without one.
    EXPECT_NO_THROW(LoadTables());
}

TEST(Tables, ABrokenOneIsNamedWithItsEntryAndRule) {
    // Positions in a pointer count from 0 but entries in messages from 1, so /1/ is entry 2. They
    // follow the shipped order, so an entry inserted higher up moves them. Some values sit one
    // past a limit, such as 21 wood where 20 can be paid. A repeated kind is reported through the
    // one it displaced: Unit_Sword written over Unit_Archer names Unit_Archer.
    const Breakage breakages[] = {
        {"cards.json", "", 5, "cards.json: the list"},
        {"cards.json", "/1/prize_wood", 1, "cards.json: entry 2: there is no field prize_wood"},
        {"cards.json", "/1/price_wood", 1.5, "price_wood: 1.5 is not a whole number"},
        {"cards.json", "/1/mainSprite", "cards/none", "is not a sprite"},
        {"cards.json", "/1/bgColor", "#12345G", "is not a colour"},
        {"cells.json", "/8/plus_typeResS/0", "Res_Oil", "is not a TypeRes"},
        {"cells.json", "/1/CellSaveBegin/isOpen", true, "CellSaveBegin: there is no field isOpen"},
        {"units.json", "/1/typeUnit", "Unit_Sword", "units.json: Unit_Archer: every kind has one entry"},
        {"cards.json", "/21/price_wood", 21, "cards.json: Tower_1: the tutorial can pay 20 wood"},
        {"cards.json", "/1/CardSaveBegin/isOpenCard", true, "Do_Dynamite: exactly the tutorial's cards"},
        {"cards.json", "/1/price_gem", 1, "Do_Dynamite: it opens no sooner than the resources it costs"},
        {"cards.json", "/1/experienceForOpen", 80,
         "Do_Dynamite: it opens no sooner than the resources it pays"},
        {"cards.json", "/7/experienceForOpen", 280, "Wheel: it opens no sooner than the resources it pays"},
        {"cards.json", "/9/experienceForOpen", 41, "Res_Tree_2: it opens together with its cell kind"},
        {"cells.json", "/17/CellSaveBegin/isCanProkachka", true, "Unit_Archer: only a card whose level"},
        {"cells.json", "/20/experienceForOpen", 241, "a new card opens at 240"},
        {"cells.json", "/8/plus_typeResS/1", "Res_Gem", "Res_Gem: it opens together with the first field"},
        {"arenas.json", "/1/plusCup_forOpenArena", 9999, "Arena_2__1: it opens with no more cups"},
        {"arenas.json", "/20/Win_lvlChest", 10, "Arena_21: its chest exists"},
        {"chests.json", "/0/countGem", {5, 4}, "Chest_1: a range keeps"},
        {"leagues.json", "/3/maxCup", 1, "Liga_4: the cups rise"},
        {"tabs.json", "/0/experienceForOpen", 500, "Soon: it has no content"},
        {"nicknames.json", "/0", "Comma, Inc", "nicknames.json: Comma, Inc: it is 5 to 42"},
    };
    for (const Breakage& breakage : breakages)
        EXPECT_THAT([&] { LoadWith(breakage); }, ThrowsMessage<TableError>(HasSubstr(breakage.message)));
}

} // namespace
} // namespace cog
