/*
 * Lets bots play whole matches of the real game and checks what is left behind in the match
 * reports, the store and the savers. The session comes from `GameTest`, so a test can restart the
 * game on the same data folder and look at what was kept. One test compares state hashes instead,
 * and uses sessions of its own.
 */
#include "drive/bots/bot.h"
#include "drive/bots/state_hash.h"
#include "drive/support/game_test.h"
#include "drive/tutorial_moves.h"
#include "foundation/store/data_main_manager.h"
#include "progress/kinds/scene_index.h"
#include "progress/savers/arena_saver.h"
#include "progress/savers/card_saver.h"

namespace cog {
namespace {

using enum DataMainPeremen;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Bots : public GameTest {
protected:
    // The bot lives for this one call, so the reports cover just these matches, while the game in
    // `session` carries on from where it was.
    std::vector<MatchReport> Play(int count, Skill skill) {
        Bot bot(session, skill);
        bot.Play(count);
        return bot.matches;
    }

    /// Starts in the menu of a player who has left the tutorial behind.
    void StartAtLevel(int level) {
        // The store belongs to a running game, so the game is started once to write the level,
        // then restarted on the same data folder to begin from it.
        Start();
        session.RunFrames();
        Store().SetDataMain(nLevel, level, true);
        Start();
    }

    IDataMainManager& Store() { return Service<IDataMainManager>(); }
    int Int(DataMainPeremen key) { return Store().GetInt(key); }
};

TEST_F(Bots, ANewcomerGoesRoundTheWholeLoopAndKeepsTheProgressOverARestart) {
    Start();
    const std::vector<MatchReport> matches = Play(2, Skill::expert);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_TRUE(matches[0].won && matches[1].won);
    EXPECT_EQ(matches[0].rounds, 2);
    EXPECT_EQ(matches[1].level, 2);
    EXPECT_EQ(matches[1].fights.size(), matches[1].rounds);
    const int gems = Int(META_Gem);

    Start();
    EXPECT_TRUE(Play(0, Skill::idle).empty());
    EXPECT_EQ(See().scene, scene_index::menu);
    const ArenaTable& arena = Service<ArenaSaver>().Get_ArenaTable(1);
    EXPECT_EQ(Int(nLevel), 3);
    EXPECT_EQ(Int(META_Experience), 40);
    // Cups are checked against the arena's table and follow a change there, while the level and
    // the experience are fixed numbers.
    EXPECT_EQ(Int(COMBAT_CupMy), 2 * arena.countCup_win);
    EXPECT_EQ(Service<ArenaSaver>().Get_ArenaSave(1).countWin, 2);
    EXPECT_TRUE(Service<CardSaver>().Get_CardSave(TypeCard::Res_Tree_2).isOpenCard);
    EXPECT_EQ(Int(META_Gem), gems);
    EXPECT_GT(Int(META_Hamer), 2 * 4 * arena.Win_Gem) << "the chests were opened";
}

TEST_F(Bots, DoingNothingLosesALaterMatch) {
    // Level 2, because an idle player still wins the newcomer's first match, as
    // `TakeOverFromAFingerThatHoldsACard` expects.
    StartAtLevel(2);
    const std::vector<MatchReport> matches = Play(1, Skill::idle);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_FALSE(matches[0].won);
    EXPECT_EQ(Int(nLevel), 2);
    EXPECT_EQ(Int(COMBAT_STAT_countLost), 1);
    EXPECT_EQ(Int(META_Experience), 10);
}

TEST_F(Bots, TheSameSeedGivesTheSameHashAndAnotherSeedAnother) {
    // Each run has its own folder and session, so the seed is what differs. It is set before
    // `Start`, and the folder is declared first so that it outlives the session.
    const auto hashOfTutorial = [](std::uint64_t seed) {
        const TempFolder folder;
        Session fresh(folder.Path());
        fresh.platform.seed = seed;
        fresh.Start(GameCatalog());
        Bot(fresh, Skill::casual).Play(1);
        return StateHash(fresh);
    };
    const std::string first = hashOfTutorial(7);
    EXPECT_EQ(hashOfTutorial(7), first);
    EXPECT_NE(hashOfTutorial(8), first);
}

TEST_F(Bots, TakeOverFromAFingerThatHoldsACard) {
    Start();
    WaitFor("the first step", [&] { return TutorialStroke(session).has_value(); });
    // The finger is never released here, so the bot begins with a card in mid-drag.
    session.Press(TutorialStroke(session)->from);
    session.Move({5, 300});
    EXPECT_TRUE(Play(1, Skill::idle).at(0).won);
}

TEST_F(Bots, SayWhereTheyAreStuck) {
    StartAtLevel(2);
    session.platform.reachability = NetworkReachability::NotReachable;
    EXPECT_THAT([&] { Play(1, Skill::casual); },
                ThrowsMessage<std::runtime_error>(HasSubstr("stuck in scene 1 without a network")));
}

} // namespace
} // namespace cog
