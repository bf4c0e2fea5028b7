/*
 * Checks the dial that works a block of four cells: the pace of its arrow, the effect of turbines,
 * and dragging, locking and settling. SetUp starts the dial that the base fixture had stopped, on
 * a board of plain grass, so a test only has to place the cells it measures. Positions are
 * compared in screen pixels, the same ones that the simulated touches use.
 */
#include "engine/text/text.h"
#include "match/board/build_phase_test.h"
#include "match/dial/krug_enemy.h"

namespace cog {
namespace {

using enum TypeCell;

class DialTest : public BuildPhaseTest {
protected:
    void SetUp() override {
        BuildPhaseTest::SetUp();
        Fill(Empty_Grass);
        Dial().StartProcess();
        session.Wait(0.4);
    }

    /// The lower left cell of the block that the dial works on.
    Vector2Int Block() { return Dial().current_CellGroupPoint->cellOneS[2]->posIndex; }
    // Adding 1 moves both coordinates, so this is the midpoint between the lower left and the
    // upper right cell.
    Vector2 CentreOf(Vector2Int block) { return (PixelOf(block) + PixelOf(block + 1)) / 2.0f; }
    Vector2 DialPixel() { return See().battle->dial; }
    // The block must be the right one and the picture must have arrived there, to within half a
    // pixel.
    bool RestsOn(Vector2Int block) {
        return Block() == block && glm::distance(DialPixel(), CentreOf(block)) < 0.5f;
    }
    // Reads the leading number of the label and throws if there is none.
    static int StockOf(const CellOne& cell) { return std::stoi(cell.text_info->GetText()); }
};

TEST_F(DialTest, TheArrowWorksTheFourCellsClockwiseOnceATurn) {
    const Vector2Int block = Block();
    const std::array cells{&Put(Res_Tree, block + 1), &Put(Res_Tree, block + Vector2Int(1, 0)),
                           &Put(Res_Tree, block), &Put(Res_Tree, block + Vector2Int(0, 1))};
    const int full = StockOf(*cells[0]);
    // The arrow turns 175 degrees a second, so a quarter takes about 0.51 seconds.
    constexpr double quarterTurn = 90.0 / 175;

    // The arrow has just passed the first cell.
    for (int step = 1; step <= 8; ++step) {
        const CellOne& next = *cells[step % 4];
        // Counts the visits to this cell by whole division: steps 1 to 4 give 1, steps 5 to 8 give
        // 2.
        const int left = full - (step + 3) / 4;
        EXPECT_EQ(StockOf(next), left + 1);
        session.Wait(quarterTurn);
        EXPECT_EQ(StockOf(next), left);
    }
}

TEST_F(DialTest, TurbinesUnderItAddSpeedWhileTheyStand) {
    Put(Build_Turbine, Block());
    Put(Build_Turbine, Block() + 1);
    Put(Build_Turbine, {0, 0});
    // One for the dial itself and one for each turbine in its block; the turbine at {0, 0} is
    // outside and adds nothing.
    EXPECT_EQ(Dial().speedKrug, 3);
    Cell(Block()).UseCard(TypeCard::Do_Dynamite);
    EXPECT_EQ(Dial().speedKrug, 2);
}

TEST_F(DialTest, ItHaltsWhileDraggedAndSnapsToTheNearestBlock) {
    session.Press(DialPixel());
    // Twelve pixels off the centre on both axes, so the release has something to snap.
    session.Move(CentreOf({0, 1}) + 12.0f);
    const Quaternion held = Dial().TFM_strelka->LocalRotation();
    session.Wait(1);
    EXPECT_EQ(Dial().TFM_strelka->LocalRotation(), held);
    session.Release();
    session.Wait(0.4);
    EXPECT_TRUE(RestsOn({0, 1}));

    session.Press(DialPixel());
    // The pointer goes to the upper right corner of the screen, and the dial stops at the last
    // block in that direction.
    session.Move({session.platform.screenSize.x, 0});
    EXPECT_LT(glm::distance(DialPixel(), CentreOf({3, 3})), 0.5f) << "it left the board";
}

TEST_F(DialTest, OnlyATouchOnAnUnlockedDialTakesHold) {
    const Vector2Int home = Block();
    // This drag starts away from the dial; the one after it starts on the dial, but while it is
    // locked.
    session.Drag(PixelOf({0, 0}), PixelOf({4, 4}));
    Dial().isLockMove_tutorial = true;
    session.Drag(DialPixel(), PixelOf({0, 0}));
    session.Wait(0.4);
    EXPECT_TRUE(RestsOn(home));
}

TEST_F(DialTest, SettlingTakesItOutOfTheHand) {
    session.Press(DialPixel());
    session.Move(CentreOf({1, 1}));
    Dial().SettleOn(Cell({0, 0}).Get_pos3());
    // The finger is still down, yet this move must no longer carry the dial along.
    session.Move(CentreOf({3, 3}));
    session.Wait(0.4);
    session.Release();
    EXPECT_TRUE(RestsOn({0, 0}));
}

TEST_F(DialTest, TheOpponentsWorksTheBlockThatItIsSentTo) {
    Fill(Unit_Sword, false);
    auto& dial = First<KrugEnemy>();
    dial.StartProcess();
    CellGroupPoint& block = Boards().cellGroup_enemy->NearestBlock(Cell({0, 0}, false).Get_pos3());
    dial.Set_cellGroupPoint(block);
    // Four full turns give each cell of the block four passes, which is what a camp needs for one
    // unit.
    session.Wait(4 * 360.0 / 175);
    for (const CellOne* cell : Boards().cellGroup_enemy->cellOneS)
        EXPECT_EQ(cell->countUnitCurent, block.Contains(*cell) ? 1 : 0);
}

} // namespace
} // namespace cog
