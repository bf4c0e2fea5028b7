/*
 * Reads and writes the opponents' table as JSON, and holds the ordering that the leaderboards
 * share. Reading keeps the file's order and throws on a wrong type instead of converting it.
 * FirstRowBeaten expects rows that SortByCups has ordered.
 */
#include "meta/rank/lider_table.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace cog {
namespace {

using Json = nlohmann::ordered_json;

void Require(bool isRight, std::string_view what) {
    if (!isRight)
        throw std::invalid_argument(fmt::format("{} is of the wrong type", what));
}

/// The library would also take a fraction, a boolean or a number that overflows.
bool IsInt(const Json& value) {
    // Unsigned values go first because the library counts them as integers too. Read as signed,
    // 18446744073709551615 would wrap to -1 and pass.
    if (value.is_number_unsigned())
        return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

int ReadInt(const Json& object, const char* key, int fallback) {
    // The key is looked for first, since a const object must not be indexed by a key it lacks.
    Require(!object.contains(key) || IsInt(object[key]), key);
    return object.value(key, fallback);
}

BufLiderTable ReadRow(const Json& row) {
    Require(row.is_object(), "a row");
    // Whatever the flag says, a stored row is an opponent's.
    Require(!row.contains("isPL") || row["isPL"].is_boolean(), "isPL");
    // A name that is not a string makes the library throw by itself, so it needs no Require.
    return {.indexImg = ReadInt(row, "indexImg", 0),
            .nameUser = row.value("nameUser", ""),
            .countCup = ReadInt(row, "countCup", 0)};
}

} // namespace

std::optional<BufLiderTableList> BufLiderTableList::FromJson(std::string_view text) {
    // Caught before parsing, because the parser throws on a blank text.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return std::nullopt;
    const Json root = Json::parse(text);
    if (root.is_null())
        return std::nullopt;
    Require(root.is_object(), "the table");

    BufLiderTableList table;
    table.lvlLiga_Current11 = ReadInt(root, "lvlLiga_Current11", noLiga);
    if (const auto rows = root.find("items"); rows != root.end()) {
        Require(rows->is_array(), "items");
        for (const Json& row : *rows)
            table.items.push_back(ReadRow(row));
    }
    return table;
}

std::string BufLiderTableList::ToJson() const {
    Json rows = Json::array();
    for (const BufLiderTable& row : items)
        rows.push_back({{"isPL", row.isPL},
                        {"indexImg", row.indexImg},
                        {"nameUser", row.nameUser},
                        {"countCup", row.countCup}});
    return Json{{"lvlLiga_Current11", lvlLiga_Current11}, {"items", std::move(rows)}}.dump();
}

void SortByCups(std::vector<BufLiderTable>& rows) {
    // Every field takes part, so that the order does not depend on how the library sorts.
    std::ranges::sort(rows, std::greater(), [](const BufLiderTable& row) {
        // Equal cups are settled by the higher image index, then by the later name: (20, 3), (15,
        // 1), (20, 7) become (20, 7), (20, 3), (15, 1).
        return std::tie(row.countCup, row.indexImg, row.nameUser);
    });
}

// A tie goes to the player. Among rows of 30, 20 and 10 cups, 20 cups give index 1, and 5 cups
// give 3, which is still a valid place to insert at.
int FirstRowBeaten(const std::vector<BufLiderTable>& rows, int countCup) {
    const auto isBeaten = [countCup](const BufLiderTable& row) { return row.countCup <= countCup; };
    return static_cast<int>(std::ranges::find_if(rows, isBeaten) - rows.begin());
}

} // namespace cog
