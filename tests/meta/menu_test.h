#pragma once

#include "drive/support/game_test.h"
#include "foundation/store/data_main_manager.h"
#include "progress/savers/arena_saver.h"

namespace cog {

/// The real menu between two empty scenes, with its progress and the last match prepared by the test.
class MenuTest : public GameTest {
protected:
    enum class Outcome { Won, Lost, Abandoned };

    /// Closes the game, runs `change` in the empty start scene of a new one, and saves the store and arenas.
    void Given(const std::function<void()>& change);
    /// Leaves a match in this arena for the next menu to settle.
    void GivenMatch(int numberArena, Outcome outcome);
    /// Starts the game anew and goes to the menu. `change` runs just before, for what is not saved.
    void OpenMenu(const std::function<void()>& change = {});

    /// Taps through whatever windows come up, until the tab bar is back and the menu at rest.
    void Settle();
    bool IsAtRest();

    IDataMainManager& Store() { return Service<IDataMainManager>(); }
    int Int(DataMainPeremen key) { return Store().GetInt(key); }
    void Set(DataMainPeremen key, DataValue value) { Store().SetDataMain(key, std::move(value), false); }

    const ArenaTable& Arena(int number) { return Service<ArenaSaver>().Get_ArenaTable(number); }
    ArenaSave& ArenaRecord(int number) { return Service<ArenaSaver>().Get_ArenaSave(number); }

private:
    void StartEmpty();
};

} // namespace cog
