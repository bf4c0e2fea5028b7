#pragma once

#include "drive/bots/skill.h"
#include "engine/core/random.h"
#include "progress/kinds/match_kinds.h"

#include <optional>

namespace cog {

class Appraisal;
class Container;
class Session;

/// A bot's hand in the battle scene: it follows the tutorial, builds, and leaves a finished match.
class MatchPlayer {
public:
    MatchPlayer(Session& session, Skill skill);

    /// Makes one gesture if one is due, and gives the card that it played, if any.
    std::optional<TypeCard> Act();

private:
    std::optional<TypeCard> Build();
    std::optional<TypeCard> PlayCard(const Appraisal& appraisal);
    bool MoveDial(const Appraisal& appraisal);
    bool Reroll();

    /// A worth as this bot sees it.
    float Misjudge(float worth);
    const Container& Services() const;

    Session& session;
    Skill skill;
    /// Its own, so that its thinking leaves the game's luck alone.
    Random random;
    /// The game time of its next move, and whether the dial comes first then.
    double nextMove = 0;
    bool isDialFirst = false;
};

} // namespace cog
