/*
 * Loads the game's content from JSON: LoadTables fetches the text of one list after another,
 * ReadList parses it and appends the entries, and ReadEntry fills each one according to its type.
 * A table member absent from the JSON keeps its default, while one that ReadTable does not ask for
 * is an error. Failures in parsing or reading an entry come out as a TableError, and the finished
 * set is validated before it is returned.
 */
#include "progress/tables/game_tables.h"

#include "progress/tables/json_values.h"

namespace cog {
namespace {

using json_values::Json;
using json_values::ObjectReader;
using json_values::Threshold;

// The strings are the member names in the JSON and must match it exactly. A new field of a table
// needs a line in its overload, or Finish rejects the entries that set it. The overloads must stay
// above ReadEntry, whose lookup does not find later ones in this unnamed namespace.
void ReadTable(ObjectReader& read, CardTable& table) {
    read("typeCard", table.typeCard);
    read("CardSaveBegin", table.CardSaveBegin);
    read("typeCell", table.typeCell);
    read("typeCell2", table.typeCell2);
    read("typeCell3", table.typeCell3);
    read("typeResResult", table.typeResResult);
    read("title", table.title);
    read("description", table.description);
    read("descriptionRU", table.descriptionRU);
    read("bgColor", table.bgColor);
    read("mainSprite", table.mainSprite);
    read("isForBattle", table.isForBattle);
    read("chanceVipast", table.chanceVipast);
    read("price_coin", table.price_coin);
    read("price_wood", table.price_wood);
    read("price_food", table.price_food);
    read("price_steel", table.price_steel);
    read("price_gem", table.price_gem);
    // Threshold also accepts "never", which becomes neverOpens; the bare int would refuse that
    // text.
    read("experienceForOpen", Threshold{table.experienceForOpen});
    read("isExpand", table.isExpand);
}

void ReadTable(ObjectReader& read, CellTable& table) {
    read("typeCell", table.typeCell);
    read("CellSaveBegin", table.CellSaveBegin);
    read("name_Cell", table.name_Cell);
    read("description_Cell", table.description_Cell);
    read("isEmpty", table.isEmpty);
    read("isTower", table.isTower);
    read("mainSprite_my", table.mainSprite_my);
    read("mainSprite_enemy", table.mainSprite_enemy);
    read("mainSprite_dop", table.mainSprite_dop);
    read("bgColor", table.bgColor);
    read("plus_typeResS", table.plus_typeResS);
    read("plus_typeUnit", table.plus_typeUnit);
    read("maxCountPlus", table.maxCountPlus);
    read("maxLvl", table.maxLvl);
    read("experienceForOpen", Threshold{table.experienceForOpen});
    read("isCellRes", table.isCellRes);
    read("isCellRes_wood", table.isCellRes_wood);
    read("isCellRes_food", table.isCellRes_food);
    read("isCellUnit", table.isCellUnit);
    read("isSea", table.isSea);
}

void ReadTable(ObjectReader& read, ResTable& table) {
    read("typeRes", table.typeRes);
    read("ResSaveBegin", table.ResSaveBegin);
    read("name_Res", table.name_Res);
    read("mySprite", table.mySprite);
    read("typeUIFly", table.typeUIFly);
    read("typeUIFly_target", table.typeUIFly_target);
    read("experienceForOpen", Threshold{table.experienceForOpen});
}

// prefabUnit is not read, so an entry that names it fails in Finish. A missing stat keeps the
// default from UnitTable, such as 30 for stat_damage.
void ReadTable(ObjectReader& read, UnitTable& table) {
    read("typeUnit", table.typeUnit);
    read("UnitSaveBegin", table.UnitSaveBegin);
    read("name_Unit", table.name_Unit);
    read("stat_damage", table.stat_damage);
    read("stat_hp", table.stat_hp);
    read("stat_HitsSecond", table.stat_HitsSecond);
    read("stat_CritChance", table.stat_CritChance);
    read("isLineForword", table.isLineForword);
    read("isLineArcher", table.isLineArcher);
    read("isLineTower", table.isLineTower);
}

void ReadTable(ObjectReader& read, ArenaTable& table) {
    read("typeArena", table.typeArena);
    read("ArenaSaveBegin", table.ArenaSaveBegin);
    read("numberArena", table.numberArena);
    read("nameArena", table.nameArena);
    read("sprite", table.sprite);
    read("countCup_win", table.countCup_win);
    read("countCup_loss", table.countCup_loss);
    read("countCup_max", table.countCup_max);
    read("plusCup_forOpenArena", table.plusCup_forOpenArena);
    read("viewArena_whenOpenArena", table.viewArena_whenOpenArena);
    read("Enter_Gem", table.Enter_Gem);
    read("Win_lvlChest", table.Win_lvlChest);
    read("Win_Key", table.Win_Key);
    read("Win_Gem", table.Win_Gem);
}

void ReadTable(ObjectReader& read, ChestTable& table) {
    read("typeChest", table.typeChest);
    read("ChestSaveBegin", table.ChestSaveBegin);
    read("lvlChest", table.lvlChest);
    read("countMinutForOpen", table.countMinutForOpen);
    read("sprite", table.sprite);
    // A pair is written as an array: [5, 8] gives x = 5 and y = 8, so 5, 6 or 7 gems can be drawn.
    read("countGem", table.countGem);
    read("countCard", table.countCard);
    read("keyForOpen", table.keyForOpen);
}

void ReadTable(ObjectReader& read, ChestSlotTable& table) {
    read("typeChestSlot", table.typeChestSlot);
    read("ChestSlotSaveBegin", table.ChestSlotSaveBegin);
}

void ReadTable(ObjectReader& read, LigaTable& table) {
    read("typeLiga", table.typeLiga);
    read("LigaSaveBegin", table.LigaSaveBegin);
    read("lvlLiga", table.lvlLiga);
    read("sprite", table.sprite);
    // An exclusive bound: with 100 here, a player with 99 cups is still below it and one with 100
    // is not.
    read("maxCup", table.maxCup);
    read("nameLiga", table.nameLiga);
    read("fullNameLiga", table.fullNameLiga);
}

void ReadTable(ObjectReader& read, MenuTable& table) {
    read("typeMenu", table.typeMenu);
    read("MenuSaveBegin", table.MenuSaveBegin);
    read("title", table.title);
    read("icon", table.icon);
    read("typeWindMeta", table.typeWindMeta);
    read("experienceForOpen", Threshold{table.experienceForOpen});
}

// Avatars and nicknames are plain sprites and strings, which json_values can read as single
// values. Tables go through ReadTable instead. The branch not taken is discarded at compile time,
// so a plain value needs no ReadTable overload.
template <class Entry>
void ReadEntry(const Json& json, Entry& entry) {
    if constexpr (requires { json_values::Read(json, entry); }) {
        json_values::Read(json, entry);
    } else {
        ObjectReader read(json);
        ReadTable(read, entry);
        read.Finish();
    }
}

template <class Entry>
void ReadList(std::string_view file, const std::string& text, std::vector<Entry>& entries) {
    try {
        // The loop runs over a reference into this document, so it must be a variable that
        // outlives the loop.
        const Json list = Json::parse(text);
        // get_ref throws unless the document is an array; iterating the Json itself would also
        // accept an object.
        for (const Json& json : list.get_ref<const Json::array_t&>())
            ReadEntry(json, entries.emplace_back());
    } catch (const std::exception& failure) {
        // An entry is appended before it is read, so the size is the number, counted from 1, of
        // the one that failed: a title of 5 in the third card gives "entry 3: title: 5 is not a
        // text". No entries means that the text did not parse or was not an array.
        throw TableError(file, entries.empty() ? "the list" : fmt::format("entry {}", entries.size()),
                         failure.what());
    }
}

} // namespace

GameTables LoadTables(const std::function<std::string(const std::filesystem::path&)>& read) {
    GameTables tables;
    const auto load = [&](const std::string& file, auto& entries) {
        ReadList(file, read("tables/" + file), entries);
    };
    load("cards.json", tables.cards);
    load("cells.json", tables.cells);
    load("resources.json", tables.resources);
    load("units.json", tables.units);
    load("arenas.json", tables.arenas);
    load("chests.json", tables.chests);
    load("chest_slots.json", tables.chestSlots);
    load("leagues.json", tables.leagues);
    load("tabs.json", tables.tabs);
    load("avatars.json", tables.avatars);
    load("nicknames.json", tables.nicknames);
    ValidateTables(tables);
    return tables;
}

} // namespace cog
