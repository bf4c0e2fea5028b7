/*
 * Takes the whole game to a chosen point of a match and measures how long its steps last.
 * StartMatch starts the game and hands over to EnterMatch, which can also be called alone for a
 * further match.
 */
#include "match/flow/match_test.h"

#include "foundation/loading/scene_manager.h"
#include "match/board/cell_mm.h"
#include "match/phases/hod_battle.h"

namespace cog {

void MatchTest::StartWithoutMenu() {
    SceneCatalog catalog = GameCatalog();
    catalog.scenes[scene_index::menu] = {"Menu"};
    Start(std::move(catalog));
}

void MatchTest::StartMatch(int level) {
    StartWithoutMenu();
    Store().SetDataMain(nLevel, level, true);
    WaitForScene(scene_index::menu);
    EnterMatch(level);
}

void MatchTest::EnterMatch(int level) {
    // The level and the arena are stored before the scene is loaded, so that the battle finds them
    // when it starts.
    Store().SetDataMain(nLevel, level, false);
    Store().SetDataMain(COMBAT_numberArena, 1, false);
    Service<ISceneManager>().LoadSceneAsync(scene_index::battle);
    WaitForPhase("Hod_Build");
}

void MatchTest::WaitForPhase(std::string_view phase) {
    WaitFor(phase, [&] {
        // Polled while scenes change, when there may be no phase manager or no current phase yet,
        // so both are checked before the name is compared.
        const auto* phases = session.Game().Scene().Context().TryResolve<IHodManager>();
        return phases && phases->CurrentHod() && phases->CurrentHod()->Object().name == phase;
    });
}

double MatchTest::SecondsUntil(std::string_view what, const std::function<bool()>& condition) {
    const auto start = session.platform.UtcTicks();
    WaitFor(what, condition);
    return static_cast<double>(session.platform.UtcTicks() - start) / ticksPerSecond;
}

// The loser's board is locked completely and so fields nobody. A win for the player needs a level
// above 1, where an empty enemy board is not lent an army.
void MatchTest::FightRoundWonBy(bool isMy) {
    WaitForPhase("Hod_Build");
    Service<IHodManager>().TrySwichHod<Hod_Battle>();
    const CellMM& boards = Service<CellMM>();
    for (CellOne* cell : boards.Board(!isMy).cellOneS)
        cell->SetLock();
    CellOne& camp = boards.Board(isMy).At({0, 0});
    camp.SetLock();
    camp.SetUnLock(TypeCell::Unit_Sword);
    camp.SetUnitCurent(1, 3, 3);
}

} // namespace cog
