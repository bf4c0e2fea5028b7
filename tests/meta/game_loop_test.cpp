#include "drive/tutorial_moves.h"
#include "meta/menu_test.h"
#include "progress/kinds/scene_index.h"

namespace cog {
namespace {

using enum DataMainPeremen;
using GameLoop = MenuTest;

TEST_F(GameLoop, GoesFromTheTutorialThroughMenuAndMatchAndKeepsItsProgress) {
    const auto leaveMatch = [&] {
        // Looking at the screen costs far more than a frame does.
        for (int second = 0; second < 600 && !See().FindButton("Continue"); ++second)
            session.Wait(1);
        TapButton("Continue");
        WaitForScene(scene_index::menu);
        Settle();
    };

    Start();
    ASSERT_TRUE(PlayTutorial(session));
    leaveMatch();
    Shot("menu_first_visit");
    EXPECT_EQ(Int(COMBAT_STAT_countWin), 1);

    // A player who builds nothing loses.
    TapButton("Battle");
    WaitForScene(scene_index::battle);
    leaveMatch();

    Start();
    WaitForScene(scene_index::menu);
    Settle();
    EXPECT_EQ(Int(COMBAT_STAT_countWin), 1);
    EXPECT_EQ(Int(COMBAT_STAT_countLost), 1);
    EXPECT_EQ(Int(META_Experience), 30);
    EXPECT_EQ(Int(META_Gem), Arena(1).Win_Gem);
}

} // namespace
} // namespace cog
