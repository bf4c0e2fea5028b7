/*
 * Checks the two five by five boards: what a random layout contains, how cells and blocks of four
 * are linked, which cell a point belongs to, and when cells are locked or shuttered. The tests
 * read the layout that the match produced or replace single cells through Put, then query the
 * board directly.
 */
#include "match/board/build_phase_test.h"

namespace cog {
namespace {

using BoardTest = BuildPhaseTest;
using enum TypeCell;
using testing::ElementsAre;

TEST_F(BoardTest, EveryRandomLayoutHasItsLocksAndFieldsAndIsMirrored) {
    for (int match = 0; match < 10; ++match) {
        std::map<TypeCell, int> interior;
        std::map<TypeCell, int> edge;
        for (const CellOne* cell : Boards().cellGroup_my->cellOneS) {
            const Vector2Int at = cell->posIndex;
            // Coordinates run from 0 to 4, so a remainder of 0 marks the rim: 16 cells there and 9
            // inside. The counts below must add up to those, and a kind not listed there fails the
            // comparison.
            ++(at.x % 4 == 0 || at.y % 4 == 0 ? edge : interior)[cell->typeCell];
            EXPECT_EQ(Cell({at.x, 4 - at.y}, false).typeCell, cell->typeCell);
        }
        EXPECT_EQ(interior,
                  (std::map<TypeCell, int>{{Lock, 2}, {Res_Tree, 2}, {Res_Wheat, 2}, {Empty_Grass, 3}}));
        EXPECT_EQ(edge, (std::map<TypeCell, int>{{Lock, 11}, {Empty_Grass, 5}}));
        NewMatch();
    }
}

TEST_F(BoardTest, CellsKnowTheirNeighboursAndBlocks) {
    const auto at = [this](int x, int y) { return &Cell({x, y}); };
    EXPECT_THAT(at(2, 2)->listFriend, ElementsAre(at(3, 2), at(1, 2), at(2, 3), at(2, 1)));
    EXPECT_THAT(at(2, 2)->listFriend_diagonal, ElementsAre(at(3, 3), at(3, 1), at(1, 3), at(1, 1)));
    // A cell on the rim has only two blocks around it, one above and one below; each entry lists
    // the three other cells of a block.
    EXPECT_THAT(at(0, 2)->listFriend_group4, ElementsAre(ElementsAre(at(1, 2), at(1, 3), at(0, 3)),
                                                         ElementsAre(at(1, 2), at(1, 1), at(0, 1))));

    const auto& blocks = Boards().cellGroup_my->lsitCellGroupPoint;
    EXPECT_EQ(blocks.size(), 16u);
    // A block lists its cells clockwise from the upper right, so index 2 is its lower left cell.
    EXPECT_THAT(blocks.front()->cellOneS, ElementsAre(at(1, 1), at(1, 0), at(0, 0), at(0, 1)));
    EXPECT_THROW(Boards().Get_CellOneMy(Vector2Int(5, 0)), std::out_of_range);
}

TEST_F(BoardTest, APointHalfwayBetweenTwoCellsGoesToTheLater) {
    // The middle column is at x = 0, so halving is exact.
    const Vector3 between = Cell({3, 2}).Get_pos3() * Vector3(0.5f, 1, 1);
    EXPECT_EQ(&Boards().Get_CellOneMy(between), &Cell({3, 2}));
    // Mirrored, the point lies between columns 1 and 2, and again the higher column wins.
    EXPECT_EQ(&Boards().Get_CellOneMy(between * Vector3(-1, 1, 1)), &Cell({2, 2}));
}

TEST_F(BoardTest, ALockedCellKeepsItsKindUntilItIsUnlocked) {
    CellOne& cell = Put(Lock);
    cell.SetCell(Res_Tree);
    EXPECT_EQ(cell.typeCell, Lock);
    EXPECT_THROW(Put(Empty_Grass).SetCell(Lock), std::out_of_range);
}

TEST_F(BoardTest, ShuttersOpenUnderTheDialAndAroundABeaconForAsLongAsItStands) {
    const auto openCells = [this] {
        return std::ranges::count_if(Boards().cellGroup_my->cellOneS,
                                     [](const CellOne* cell) { return !cell->GOB_zaslon->IsActive(); });
    };
    Dial().SettleOn(Cell({4, 4}).Get_pos3());
    EXPECT_EQ(openCells(), 4);
    Put(Sea_Beacon, {1, 1});
    // The beacon opens the three by three cells around it, which do not overlap the dial's four in
    // the opposite corner.
    EXPECT_EQ(openCells(), 4 + 9);
    Cell({1, 1}).UseCard(TypeCard::Do_Dynamite);
    EXPECT_EQ(openCells(), 4);
}

} // namespace
} // namespace cog
