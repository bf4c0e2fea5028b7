#pragma once

#include "drive/bots/skill.h"
#include "feedback/windows/wind_kinds.h"
#include "progress/kinds/meta_kinds.h"

#include <optional>

namespace cog {

class Container;
class Session;

/// A bot's hand in the menu. It remembers nothing: each gesture follows from what is there now.
class MenuPlayer {
public:
    MenuPlayer(Session& session, Skill skill) : session(session), skill(skill) {}

    /// Makes one gesture towards a menu at rest, or none where it has to wait. True once nothing is left to
    /// do: the rewards are shown, the errands done, and the Battle tab is up.
    bool TidyUp();
    /// Makes one gesture, in a menu at rest, towards a match in the first arena that is not complete. Throws
    /// when all are.
    void SeekMatch();

private:
    bool IsOpen(TypeWindMeta window) const;
    bool IsAnyPopUpOpen() const;
    void LeavePopUp();
    bool IsPlayingByItself() const;

    /// Each is true while there is such an errand, and then makes a gesture towards it.
    bool OpenChest();
    bool Upgrade();
    /// The cheapest upgrade that the player can pay for.
    std::optional<TypeCardMeta> WantedUpgrade() const;
    void ReachForTile(TypeCardMeta card);

    const Container& Services() const;

    Session& session;
    Skill skill;
};

} // namespace cog
