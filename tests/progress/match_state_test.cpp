/*
 * Runs matches through the combat manager and checks what reaches the store: lives, arena results,
 * difficulty and newly opened content. A typical test sets its starting values, ends a match and
 * restarts before reading, so it sees what was saved and not what was in memory. A restart
 * replaces the engine, so services are looked up again on use instead of being held.
 */
#include "progress/adapter/meta_adapter_mm.h"
#include "progress/progress_test.h"
#include "progress/tables/game_tables.h"
#include "support/faulty_files.h"

namespace cog {
namespace {

using enum DataMainPeremen;
using testing::ElementsAre;

class MatchStateTest : public ProgressTest {
protected:
    MatchStateTest() { Restart(); }

    void Restart() {
        BootWithProgress();
        RunFrames();
    }
    ICombatManager& Combat() { return Service<ICombatManager>(); }

    /// Ends a match at this experience, and gives what the menu would announce.
    std::vector<std::string> UnlocksOf(bool isWin, int experience) {
        Set(META_Experience, experience);
        Combat().GAME_end(isWin);
        std::vector<std::string> unlocks;
        // Taking the list also empties it, so the next call gives just its own news. The titles do
        // not tell the kinds apart: New Card can precede an enum name beginning with Res_ or a
        // sprite such as cards/do_dynamite.
        for (const NewContent& news : std::exchange(Service<IMetaAdapterMM>().Get_list_NewContent(), {}))
            unlocks.push_back(fmt::format("{}: {}", news.title,
                                          news.typeNewContentMeta == TypeNewContentMeta::card
                                              ? EnumName(news.typeCardMeta_ifType)
                                              : news.sprite_ifType.Name()));
        return unlocks;
    }
};

TEST_F(MatchStateTest, ANewGameSavesLivesAndAnOpponent) {
    Combat().GAME_newGame(3, 42);
    Restart();
    for (const DataMainPeremen key : {COMBAT_LifeMax, COMBAT_LifeMy, COMBAT_LifeEnemy})
        EXPECT_EQ(Store().GetInt(key), 3);
    EXPECT_EQ(Store().GetInt(COMBAT_CupEnemy), 42);
    EXPECT_THAT(Combat().Get_NickS(), testing::Contains(Store().GetString(COMBAT_NameEnemy)));

    EXPECT_EQ(Combat().Get_Avatar(-1).Name(), "avatars/avatar_01");
    EXPECT_EQ(Combat().Get_Avatar(INT_MAX), Combat().Get_Avatar(Combat().Get_AvatarCaunt() - 1));
    // Blanks are trimmed at the ends of a name, not inside it, and an empty name keeps its place,
    // even after the last comma.
    EXPECT_THAT(SplitNicknames(" Ann Lee ,,\tBo,"), ElementsAre("Ann Lee", "", "Bo", ""));
}

TEST_F(MatchStateTest, OnlyAStartedArenaMatchLeavesAResultToSettle) {
    const auto handOver = [&](int arena, bool isStarted, bool isWin) {
        Set(COMBAT_numberArena, arena);
        Combat().GAME_start();
        // Set after GAME_start, so the case's own value stands when the match ends. The digits
        // returned are started, ended, win and loss: 3 1110 is arena 3, won and waiting to be
        // settled.
        Set(COMBAT_isPlayStart, isStarted);
        Combat().GAME_end(isWin);
        Restart();
        return fmt::format("{} {:d}{:d}{:d}{:d}", Store().GetInt(COMBAT_numberArena),
                           Store().GetBool(COMBAT_isPlayStart), Store().GetBool(COMBAT_isPlayEnd),
                           Store().GetBool(COMBAT_isHaveReward_win),
                           Store().GetBool(COMBAT_isHaveReward_loss));
    };
    EXPECT_EQ(handOver(3, true, true), "3 1110");
    EXPECT_EQ(handOver(1, true, false), "1 1101");
    EXPECT_EQ(handOver(0, true, true), "-1 0000");
    EXPECT_EQ(handOver(3, false, false), "-1 0000");
}

TEST_F(MatchStateTest, AWinAndItsLevelAreSavedTogetherOrNotAtAll) {
    // Static because the fixture's platform keeps this pointer after the test body has returned.
    static FaultyFiles faulty;
    platform.files = &faulty;
    Restart();
    bool wasCutShort = true;
    // Each round allows one more file change than the last, until a save ends without an error.
    // The level is put back to 7 first, since a round may have saved 8.
    for (int changes = 0; wasCutShort; ++changes) {
        Set(nLevel, 7);
        Set(COMBAT_numberArena, 1);
        Combat().GAME_start();
        faulty.FailAfter(changes);
        Combat().GAME_end(true);
        wasCutShort = !TakeErrors().empty();
        faulty.Mend();
        Restart();
        EXPECT_EQ(Store().GetInt(nLevel), Store().GetBool(COMBAT_isHaveReward_win) ? 8 : 7)
            << "cut short after " << changes << " changes";
    }
}

TEST_F(MatchStateTest, TheOpponentAdaptsToResults) {
    struct State {
        int level;
        float income;
        float pause;
        int streak;
    };
    // A win adds one level; a loss keeps the level and ends the streak. The rows stand on both
    // sides of two borders: a win at level 5 leaves the streak at 2 but at level 6 makes it 3, and
    // the pause changes at level 21 but not at 20.
    const std::tuple<State, bool, State> cases[] = {
        {{5, 0.6f, 6, 2}, true, {6, 0.67f, 6, 2}},   {{6, 0.85f, 6, 2}, true, {7, 0.9f, 6, 3}},
        {{20, 0.9f, 6, 0}, true, {21, 0.95f, 6, 1}}, {{21, 1.48f, 6, 0}, true, {22, 1.5f, 5.65f, 1}},
        {{20, 0.6f, 3, 4}, false, {20, 0.5f, 3, 0}}, {{21, 1, 3, 4}, false, {21, 0.75f, 5, 0}},
    };
    for (const auto& [before, isWin, after] : cases) {
        SCOPED_TRACE(fmt::format("level {}, won: {}", before.level, isWin));
        Set(nLevel, before.level);
        Set(Difficult_kofIncomeGold_enemy, before.income);
        Set(Difficult_maxSecondWaitEnemy, before.pause);
        Set(USER_countWinPodrjt, before.streak);
        Combat().GAME_end(isWin);
        Restart();
        EXPECT_EQ(Store().GetInt(nLevel), after.level);
        EXPECT_FLOAT_EQ(Store().GetFloat(Difficult_kofIncomeGold_enemy), after.income);
        EXPECT_FLOAT_EQ(Store().GetFloat(Difficult_maxSecondWaitEnemy), after.pause);
        EXPECT_EQ(Store().GetInt(USER_countWinPodrjt), after.streak);
    }
}

TEST_F(MatchStateTest, ContentOpensOnceWithTheMatchsOwnExperienceCountedIn) {
    EXPECT_THAT(UnlocksOf(true, 0), ElementsAre()) << "the locked cell is no card";
    // A loss from 89 leaves the coin shut and a win from 80 opens it, so the match's own
    // experience counts, and a win brings at least 10 more than a loss.
    UnlocksOf(false, 89);
    EXPECT_FALSE(Service<ResSaver>().Get_ResSave(TypeRes::Res_Coin).isOpenRes);
    EXPECT_THAT(UnlocksOf(true, 80),
                ElementsAre(testing::StartsWith("New Card: Res_"), "New Resource: icons/coin"));
    Restart();
    EXPECT_THAT(UnlocksOf(true, 80), ElementsAre());

    EXPECT_THAT(UnlocksOf(true, 1'000'000), testing::Contains("New Card: cards/do_dynamite").Times(1));
    EXPECT_TRUE(
        std::ranges::all_of(Service<IMetaAdapterMM>().Get_list_CardMetaTable(), &InfoAdapter::isOpenCard));
    Restart();
    EXPECT_TRUE(std::ranges::all_of(Service<CardSaver>().Get_CardSaveS(), &CardSave::isOpenCard));
    EXPECT_TRUE(Service<MenuSaver>().Get_MenuSave(TypeMenu::Rank).isOpenMenu);
    EXPECT_FALSE(Service<MenuSaver>().Get_MenuSave(TypeMenu::Events).isOpenMenu);
}

} // namespace
} // namespace cog
