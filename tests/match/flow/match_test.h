#pragma once

#include "drive/support/game_test.h"
#include "foundation/store/data_main_manager.h"

namespace cog {

/// The whole game, for tests that follow a match through its phases.
class MatchTest : public GameTest {
protected:
    using enum DataMainPeremen;

    MatchTest() { patience = 150; }

    /// Starts the game with a menu that does nothing, so that what a match leaves behind stays as it is.
    void StartWithoutMenu();
    /// Starts the game, and a match in the first arena for a player of this level, up to its first build
    /// phase.
    void StartMatch(int level);
    /// The same in a game that is running.
    void EnterMatch(int level);

    IDataMainManager& Store() { return Service<IDataMainManager>(); }
    BattleLook Board() { return LookAtBattle(session).value(); }
    void WaitForPhase(std::string_view phase);
    /// The game time that passes until `condition` holds.
    double SecondsUntil(std::string_view what, const std::function<bool()>& condition);
    /// Cuts the build phase short, with one side's army and none on the other side.
    void FightRoundWonBy(bool isMy);
};

} // namespace cog
