#pragma once

#include "progress/kinds/match_kinds.h"

#include <vector>

namespace cog {

class Session;

struct DuelResult {
    bool won;
    double seconds;
    /// The share of its health that the winning army has left.
    float healthLeft;
};

/// Lets two armies fight on equal terms, to measure units against each other. Unlike a bot, it reaches into
/// the game: it borrows the battlefield of a tutorial that is waiting for the player. Throws anywhere else,
/// and when the fight does not end.
DuelResult Duel(Session& session, const std::vector<TypeUnit>& mine, const std::vector<TypeUnit>& theirs);

} // namespace cog
