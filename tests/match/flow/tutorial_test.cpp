/*
 * Plays the tutorial through pointer strokes, asking TutorialStroke before each step where the
 * finger should go. NextStroke waits until a stroke is offered, and FollowSteps drags along it.
 * The tests run the nine steps at several screen sizes, then vary them with overshoot, a card
 * aimed at the wrong cell and random fumbling. Each of them needs Start() first, since the strokes
 * are read from the running session.
 */
#include "drive/tutorial_moves.h"
#include "match/board/cell_mm.h"
#include "match/dial/krug_mm.h"
#include "match/flow/match_test.h"

#include <fmt/format.h>

#include <random>

namespace cog {
namespace {

class TutorialTest : public MatchTest {
protected:
    Stroke NextStroke() {
        // The stroke is looked up afresh after the wait, so the caller gets the current positions
        // rather than those of an earlier frame.
        WaitFor("the hand", [&] { return TutorialStroke(session).has_value(); });
        return *TutorialStroke(session);
    }

    void FollowSteps(int count) {
        for (int i = 0; i < count; ++i) {
            const Stroke stroke = NextStroke();
            session.Drag(stroke.from, stroke.to);
        }
    }

    CellOne& Cell(int x, int y) { return Service<CellMM>().Get_CellOneMy(Vector2Int(x, y)); }

    void ExpectDialOn(int x, int y) {
        const KrugMM& dial = Service<KrugMM>();
        // The dial covers two by two cells. The mean of the lower corner and its diagonal
        // neighbour is the middle of that block, so (1, 2) stands for the cells (1, 2) to (2, 3).
        const Vector2 centre = (Cell(x, y).Get_pos3() + Cell(x + 1, y + 1).Get_pos3()) / 2.0f;
        EXPECT_LT(glm::distance(dial.current_CellGroupPoint->posMir, centre), 0.01f);
        // The chosen point and the visible transform are compared separately, because the dial may
        // have picked its block and still be on its way there.
        EXPECT_LT(glm::distance(Vector2(dial.TFM_mainKrug->Position()), centre), 0.01f);
    }
};

class TutorialOnScreen : public TutorialTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TutorialOnScreen, LeadsFromAnEmptyFolderToTheFirstBattleWithEveryHintInView) {
    const auto [width, height] = GetParam();
    // The size has to be set before Start(), so that the scene is laid out for it from the
    // beginning.
    session.platform.screenSize = {width, height};
    Start();
    int step = 0;
    for (const char* hint :
         {"Plant a tree", "Sow some wheat", "Start the harvest", "Clear more land", "Recruit swordsmen",
          "Recruit archers", "Recruit guards", "Raise a tower", "Train your army"}) {
        NextStroke();
        session.Wait(0.7);
        Shot(fmt::format("tutorial_{}x{}_{}", width, height, ++step));
        const Look look = See();
        ASSERT_TRUE(look.FindText(hint)) << hint;
        EXPECT_GE(look.FindText(hint)->rect.min.x, 0);
        EXPECT_LE(look.FindText(hint)->rect.max.x, width);
        FollowSteps(1);
        // For a second after the step no further stroke may be offered. Otherwise the next pass
        // could act before this hint has gone.
        EXPECT_FALSE(session.WaitUntil([&] { return TutorialStroke(session).has_value(); }, 1)) << hint;
        EXPECT_FALSE(Shows(hint));
    }
    WaitForPhase("Hod_Battle");

    // These four cells are the block from (3, 2) to (4, 3), the same one on which the dial comes
    // to rest in the overshoot test.
    EXPECT_EQ(Cell(4, 3).typeCell, TypeCell::Unit_Sword);
    EXPECT_EQ(Cell(3, 3).typeCell, TypeCell::Unit_Archer);
    EXPECT_EQ(Cell(4, 2).typeCell, TypeCell::Unit_Shield);
    EXPECT_EQ(Cell(3, 2).typeCell, TypeCell::Tower_1);
    for (const CellOne* camp : {&Cell(4, 3), &Cell(3, 3), &Cell(4, 2), &Cell(3, 2)})
        EXPECT_GE(camp->countUnitCurent, 3);
    WaitForText("FIGHT");
    session.Wait(0.6);
    Shot(fmt::format("tutorial_{}x{}_fight", width, height));
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialOnScreen,
                         testing::Values(std::pair{540, 960}, std::pair{720, 1600}, std::pair{768, 1024}));

TEST_F(TutorialTest, DialDraggedPastItsTargetSettlesOnIt) {
    const auto overshoot = [&] {
        const Stroke stroke = NextStroke();
        session.Press(stroke.from);
        // The factor runs up to 40 / 20 = 2, and mix does not clamp. The finger is on the target
        // at i = 20 and ends as far beyond it as it started before it.
        for (int i = 1; i <= 40; ++i)
            session.Move(glm::mix(stroke.from, stroke.to, static_cast<float>(i) / 20));
        session.Move(stroke.to + Vector2(0, 200));
        session.Release();
        session.Wait(0.5);
    };
    Start();
    // Two steps, an overshoot, five steps and another overshoot make up the nine steps, so the
    // dial moves are the third and the ninth.
    FollowSteps(2);
    overshoot();
    ExpectDialOn(1, 2);
    FollowSteps(5);
    overshoot();
    ExpectDialOn(3, 2);
    WaitForPhase("Hod_Battle");
}

TEST_F(TutorialTest, CardGoesToTheCellOfItsStepAndTheDialIsLockedInBetween) {
    Start();
    // This takes the card of the first step but aims it at (4, 0). The tree must still grow on (1,
    // 3), the cell of the step.
    const Stroke aside = CardStroke(session, NextStroke().from, PixelOf(session, Cell(4, 0).Get_pos3()));
    session.Drag(aside.from, aside.to);
    EXPECT_EQ(Cell(1, 3).typeCell, TypeCell::Res_Tree);

    FollowSteps(2);
    session.Wait(1);
    session.Drag(Board().dial, Board().dial + Vector2(0, 160));
    session.Wait(1);
    ExpectDialOn(1, 2);
}

TEST_F(TutorialTest, NoFumblingStrandsIt) {
    Start();
    WaitForPhase("Hod_Tutorial");
    // The fixed seed repeats the same numbers in each run, so a failure can be reproduced.
    std::mt19937 fingers(7);
    // The points cover x from 0 to 539 and y from 300 to 959.
    const auto anywhere = [&] { return Vector2{fingers() % 540, 300 + fingers() % 660}; };
    for (int round = 0; round < 60 && Board().phase == "Hod_Tutorial"; ++round) {
        session.Drag(anywhere(), anywhere(), 0.1);
        session.Drag(Board().dial, anywhere(), 0.5);
        if (const auto stroke = TutorialStroke(session)) {
            // The right move, but the finger stays down and wanders on.
            session.Press(stroke->from);
            session.Move(glm::mix(stroke->from, stroke->to, 0.5f));
            session.Move(stroke->to);
            session.Move(anywhere());
            session.Wait(1);
            session.Release();
        }
    }
    // Whatever state the fumbling left behind, the ordinary moves must still be able to finish the
    // tutorial.
    EXPECT_TRUE(PlayTutorial(session));
}

} // namespace
} // namespace cog
