#pragma once

#include "drive/support/game_test.h"
#include "match/board/cell_mm.h"
#include "match/dial/krug_mm.h"
#include "match/opponent/enemy_mm.h"
#include "match/settings/game_setting_mm.h"
#include "progress/savers/card_saver.h"
#include "progress/savers/cell_saver.h"
#include "progress/savers/res_saver.h"

namespace cog {

/// The first build phase of an ordinary match with everything unlocked. Both dials and the opponent have been
/// stopped, so nothing happens that the test does not cause.
class BuildPhaseTest : public GameTest {
protected:
    /// Long enough for a yield to reach its counter.
    static constexpr double flightSeconds = 1.5;

    void SetUp() override;
    /// Loads the battle scene afresh.
    void NewMatch();

    CellMM& Boards() { return Service<CellMM>(); }
    KrugMM& Dial() { return Service<KrugMM>(); }
    CellOne& Cell(Vector2Int index, bool isMy = true) { return Boards().Board(isMy).At(index); }
    /// Makes a cell a new one of this kind, whatever it was.
    CellOne& Put(TypeCell kind, Vector2Int index = {2, 2}, bool isMy = true);
    void Fill(TypeCell kind, bool isMy = true);
    /// Grass, with something for each of the other cards to be played on.
    void LayOutGroundForEveryCard(bool isMy);

    int& Purse(TypeRes resource) { return Service<ResSaver>().Get_ResSave(resource).countRes; }
    /// Gives the player this many of every resource.
    void SetPurse(int count);
    const CellTable& Table(TypeCell kind) { return Service<CellSaver>().Get_CellTable(kind); }

    /// Where a cell is on the screen.
    Vector2 PixelOf(Vector2Int index);
};

} // namespace cog
