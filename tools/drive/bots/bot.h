#pragma once

#include "drive/bots/match_player.h"
#include "drive/bots/match_report.h"
#include "drive/bots/menu_player.h"

namespace cog {

/// Plays the game by touch, as a person does. It reads whatever it likes, but changes nothing directly, and
/// it can take over at any moment.
class Bot {
public:
    Bot(Session& session, Skill skill);

    /// Plays until this many more matches have ended and the menu is at rest; a match that is under way is
    /// always played out. Throws, saying where, after five game minutes without progress.
    void Play(int count);

    /// Those that ended under its hands.
    std::vector<MatchReport> matches;

private:
    /// What tells that the game has moved on: the scene, and the phase of its match.
    using Stage = std::pair<int, const void*>;

    Stage CurrentStage() const;
    void PlayMatch();
    /// True when the menu is at rest and no further match is wanted.
    bool PlayMenu(bool wantsMatch);
    [[noreturn]] void GiveUp() const;

    Session& session;
    MatchPlayer matchPlayer;
    MenuPlayer menuPlayer;
    /// While a match is under way.
    std::optional<MatchWatcher> watcher;
};

} // namespace cog
