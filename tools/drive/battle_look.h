#pragma once

#include "engine/core/math.h"
#include "progress/kinds/match_kinds.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cog {

class Session;

/// What a player sees of a match. Positions are a screenshot's pixels.
struct BattleLook {
    struct Cell {
        /// From the lower left.
        Vector2Int index;
        TypeCell kind;
        int units;
        Vector2 at;
    };

    struct Card {
        TypeCard kind;
        bool affordable;
        Vector2 at;
    };

    /// Such as "Hod_Build"; empty until the first has begun.
    std::string phase;
    /// The centre of the player's dial, also while it is hidden.
    Vector2 dial;
    /// Empty until the boards are laid out.
    std::vector<Cell> cells;
    std::vector<Cell> enemyCells;
    /// From left to right.
    std::vector<Card> cards;
    std::map<TypeRes, int> res;
    /// The player's living units and the opponent's, towers included.
    std::array<int, 2> units{};
};

/// Where a point of the battle's world shows in a screenshot.
Vector2 PixelOf(Session& session, Vector3 inWorld);

/// Nothing outside the battle scene.
std::optional<BattleLook> LookAtBattle(Session& session);

} // namespace cog
