/*
 * Plays one match to a win and one to a loss, then restarts the game and checks what the store
 * kept. The checks come after LeaveAndRestart, so they see saved values and not those still in
 * memory. The two tests share ExpectResult for the common part and add their own checks of level,
 * difficulty and reported events.
 */
#include "drive/tutorial_moves.h"
#include "match/flow/match_test.h"
#include "progress/savers/res_saver.h"

#include <gmock/gmock.h>

namespace cog {
namespace {

using testing::ElementsAre;

/// Matches played to their end through the pointer alone.
class WholeMatchTest : public MatchTest {
protected:
    /// Leaves by the button, quits, and starts again: the store then holds only what reached the disk.
    void LeaveAndRestart() {
        // The result is left through the button and the menu scene is awaited before the restart,
        // so the game is not cut off halfway through a scene change.
        TapButton("Continue");
        WaitForScene(scene_index::menu);
        StartWithoutMenu();
    }

    // Both reward flags are checked, so a win that also granted the consolation would fail. The
    // life that must be zero belongs to the loser: the enemy's after a win, the player's after a
    // loss.
    void ExpectResult(bool isWin) {
        EXPECT_EQ(Store().GetInt(COMBAT_numberArena), 1);
        EXPECT_TRUE(Store().GetBool(COMBAT_isPlayStart));
        EXPECT_TRUE(Store().GetBool(COMBAT_isPlayEnd));
        EXPECT_EQ(Store().GetBool(COMBAT_isHaveReward_win), isWin);
        EXPECT_EQ(Store().GetBool(COMBAT_isHaveReward_loss), !isWin);
        EXPECT_EQ(Store().GetInt(isWin ? COMBAT_LifeEnemy : COMBAT_LifeMy), 0);
    }
};

TEST_F(WholeMatchTest, NewcomerWinsTheTutorialMatch) {
    patience = 400;
    StartWithoutMenu();
    ASSERT_TRUE(PlayTutorial(session));
    WaitForPhase("Hod_Win");
    session.Wait(9);
    Shot("match_won");
    LeaveAndRestart();

    ExpectResult(true);
    EXPECT_EQ(Store().GetInt(nLevel), 2);
    // The event names the level that was played, 1, although the stored level has already moved on
    // to 2.
    EXPECT_THAT(session.platform.quillet.events,
                ElementsAre("game started: level 1", "game finished: level 1, complete true, score 10"));
    for (const char* file :
         {"DataMain.bin", "DataMain_old.bin", "ResSave.bin", "CardSave.bin", "CellSave.bin"})
        EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / file)) << file;

    // The first start led a newcomer straight into the tutorial match. With a match behind the
    // player, the same start must arrive in the menu.
    WaitForScene(scene_index::menu);
    for (const ResSave& record : Service<ResSaver>().Get_ResSaveS())
        EXPECT_EQ(record.countRes, 0);
}

TEST_F(WholeMatchTest, PlayerWhoBuildsNothingLoses) {
    patience = 600;
    StartMatch(2);
    // This is read before the match is lost, as the value to compare with. The loss must lower the
    // enemy's income, and the lower value must survive the restart.
    const float income = Store().GetFloat(Difficult_kofIncomeGold_enemy);
    WaitForPhase("Hod_Lost");
    session.Wait(7);
    Shot("match_lost");
    LeaveAndRestart();

    ExpectResult(false);
    // A loss does not advance the level: it was started as 2 and stays 2.
    EXPECT_EQ(Store().GetInt(nLevel), 2);
    EXPECT_LT(Store().GetFloat(Difficult_kofIncomeGold_enemy), income);
    EXPECT_EQ(session.platform.quillet.events.back(), "game finished: level 2, complete true, score 10");
}

} // namespace
} // namespace cog
