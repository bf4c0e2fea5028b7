#pragma once

#include "progress/kinds/match_kinds.h"

#include <map>
#include <optional>
#include <vector>

namespace cog {

class Container;

/// One match, as far as a bot has seen it. Times are game seconds.
struct MatchReport {
    struct Fight {
        /// The soldiers that each side sent in, towers apart.
        int mine = 0;
        int theirs = 0;
        /// From the first step to the lost life.
        double seconds = 0;
    };

    int level = 0;
    int arena = 0;
    bool won = false;
    /// All of them, also those that were fought before the bot came.
    int rounds = 0;
    double seconds = 0;
    /// Until the first fight began.
    double secondsToFight = 0;
    std::vector<Fight> fights;
    /// The cards that the bot chose to play, which those of the tutorial are not.
    std::map<TypeCard, int> cards;
};

/// Takes notes on a match that is under way. They are as exact as it is asked often.
class MatchWatcher {
public:
    /// The services are those of a battle scene whose match has been set up.
    explicit MatchWatcher(const Container& services);

    /// True when the match has ended, and the report is complete.
    bool Watch();

    MatchReport report;

private:
    int LivesLeft() const;
    void WatchFight();

    const Container& services;
    double began;
    int lives;
    std::optional<double> fightBegan;
};

} // namespace cog
