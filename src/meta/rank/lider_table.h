#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cog {

/// One row of the leaderboard.
struct BufLiderTable {
    /// Whether it is the player's. Such rows are never stored.
    bool isPL = false;
    /// The avatar.
    int indexImg = 0;
    std::string nameUser;
    int countCup = 0;

    bool operator==(const BufLiderTable&) const = default;
};

/// The generated opponents of one league, as the leaderboard's file holds them.
struct BufLiderTableList {
    static constexpr int noLiga = -100;

    /// Nothing for a text that is blank or `null`; a missing key keeps its default. Throws for a text that is
    /// not JSON or not UTF-8, and for a value of the wrong type.
    static std::optional<BufLiderTableList> FromJson(std::string_view text);
    std::string ToJson() const;

    int lvlLiga_Current11 = noLiga;
    /// The most cups first.
    std::vector<BufLiderTable> items;
};

/// Puts the most cups first.
void SortByCups(std::vector<BufLiderTable>& rows);

/// The index of the first row that a player with these cups ranks above; the count of rows when there is
/// none.
int FirstRowBeaten(const std::vector<BufLiderTable>& rows, int countCup);

} // namespace cog
