/*
 * Follows whole matches through their phases and checks the order, the timing and what is shown at
 * each step. Tests reach a phase through the fixture's helpers, then measure the game time until
 * the next visible change, so each measurement starts where the one before ended. A wait or a
 * screenshot added between two of them shifts the figures that follow.
 */
#include "feedback/windows/wind_manager.h"
#include "foundation/loading/scene_manager.h"
#include "match/flow/match_test.h"
#include "match/hud/combat_hud.h"
#include "match/phases/hod_battle.h"
#include "match/phases/hod_result.h"
#include "match/results/result_windows.h"
#include "match/settings/game_setting_mm.h"
#include "match/timer/time_mm.h"
#include "match/timer/wind_slider_battle.h"
#include "progress/savers/arena_saver.h"
#include "progress/savers/chest_slot_saver.h"

#include <fmt/format.h>

namespace cog {
namespace {

/// A wait ends on the first frame at or after its time.
constexpr double slack = 0.15;

class PhasesTest : public MatchTest {
protected:
    // A heart counts only if it is active and at nearly full size, so one that is shrinking away
    // is already left out.
    int FullHearts(bool isMy) {
        int count = 0;
        for (const CombatLifeUI* row : session.Game().Scene().FindAllInChildren<CombatLifeUI>())
            for (const SceneObject* heart : row->Object().Children())
                count += row->isMy == isMy && heart->IsActive() && heart->LocalScale().x > 0.99f;
        return count;
    }

    bool IsOpen(TypeWind kind) { return Service<IWindManager>().IsOpenWind(kind); }

    // Goes by way of the battle phase, then switches straight to the given ending without a fight
    // being decided.
    template <class Phase>
    void EndMatch() {
        Service<IHodManager>().TrySwichHod<Hod_Battle>();
        First<HodManager>().SwitchHod<Phase>();
    }
};

TEST_F(PhasesTest, StartWaitsForThePublisherAndABattleEnteredEarlyGoesBackToIt) {
    session.platform.quillet.isReady = false;
    Start();
    session.Wait(5);
    EXPECT_EQ(session.Game().SceneIndex(), scene_index::start);
    Shot("start");

    Service<ISceneManager>().LoadSceneAsync(scene_index::battle);
    WaitFor("the battle", [&] { return session.Game().SceneIndex() == scene_index::battle; });
    WaitForScene(scene_index::start);
    // The battle that was entered too early must not have reported anything to the publisher.
    EXPECT_TRUE(session.platform.quillet.events.empty());

    session.platform.quillet.FinishInit();
    WaitForPhase("Hod_Tutorial");
    EXPECT_EQ(Store().GetInt(COMBAT_LifeMax), 2);
}

TEST_F(PhasesTest, LivesGrowWithTheLevelWhateverTheMatchBeforeHad) {
    StartMatch(2);
    // Level 2 comes last, after the four lives of level 6, so a maximum left over from the match
    // before would show.
    for (const auto& [level, lives] : {std::pair{5, 3}, {6, 4}, {2, 3}}) {
        Service<ISceneManager>().LoadSceneAsync(scene_index::menu);
        WaitForScene(scene_index::menu);
        Store().SetDataMain(COMBAT_CupMy, 1000, false);
        EnterMatch(level);
        EXPECT_EQ(Store().GetInt(COMBAT_LifeEnemy), lives);
        EXPECT_EQ(FullHearts(true), lives);
        EXPECT_EQ(FullHearts(false), lives);
        // Accepts whole numbers from 990 to 1019, which is 10 below to 19 above the player's 1000
        // cups.
        EXPECT_NEAR(Store().GetInt(COMBAT_CupEnemy), 1004.5, 14.5);
        session.Wait(12);
        Shot(fmt::format("build_level_{}", level));
        EXPECT_TRUE(Shows(Store().GetString(COMBAT_NameEnemy)));
    }
}

TEST_F(PhasesTest, BuildPhaseCountsAMinuteDownAndItsClockOutstaysIt) {
    StartMatch(2);
    const WindSliderBattle& clock = First<WindSliderBattle>();
    // The build phase must refuse this switch; the clock below goes on counting as if nothing had
    // been asked.
    Service<IHodManager>().TrySwichHod<Hod_Win>();
    session.Wait(15.5);
    // The countdown moves in whole seconds: after 15.5 seconds 15 have been counted, leaving 45 of
    // 60, and 15 / 60 is the 0.25 below.
    EXPECT_EQ(clock.tmpText->GetText(), "00:45");
    EXPECT_FLOAT_EQ(Service<TimeMM>().MAIN_KOF01, 0.25f);

    EXPECT_NEAR(SecondsUntil("zero", [&] { return clock.tmpText->GetText() == "00:00"; }), 44.5, 1);
    // The phase ends one second after the clock shows zero, not at zero itself.
    EXPECT_NEAR(SecondsUntil("the end", [&] { return !Service<GameSettingMM>().isHod_Build; }), 1, slack);
    EXPECT_EQ(Board().phase, "Hod_Battle");
    EXPECT_NEAR(SecondsUntil("no clock", [&] { return !clock.IsOpenWind(); }), 2, slack);
}

TEST_F(PhasesTest, NewCountdownSilencesTheOldAndRoundsHalvesToEven) {
    StartMatch(2);
    bool hasOldEnded = false;
    bool hasNewEnded = false;
    Service<TimeMM>().StartTime(1, [&] { hasOldEnded = true; });
    session.Wait(0.5);
    Service<TimeMM>().StartTime(2.5f, [&] { hasNewEnded = true; });
    // 2.5 is rounded to 2, the even neighbour, and the callback comes one second after zero, which
    // makes 3. Rounding up would make it 4.
    EXPECT_NEAR(SecondsUntil("the callback", [&] { return hasNewEnded; }), 3, slack);
    // The first countdown would have ended well within that time if it had still been running.
    EXPECT_FALSE(hasOldEnded);
}

TEST_F(PhasesTest, RoundCostsItsLoserALifeAndLeadsToTheNextBuildPhase) {
    StartMatch(2);
    for (const bool isWon : {true, false}) {
        FightRoundWonBy(isWon);
        EXPECT_NEAR(SecondsUntil("the call", [&] { return Shows("FIGHT"); }), 3.2, slack);
        EXPECT_NEAR(SecondsUntil("the verdict", [&] { return Shows(isWon ? "Round won" : "Round lost"); }),
                    2.2, slack);
        session.Wait(1);
        Shot(isWon ? "round_won" : "round_lost");
        // Counted from after the extra second above. A lost round takes one second longer to
        // return to the boards.
        EXPECT_NEAR(SecondsUntil("the boards", [&] { return Board().phase == "Hod_Build"; }),
                    isWon ? 2.5 : 3.5, slack);
        EXPECT_FALSE(IsOpen(TypeWind::Battle_ProcessBattleHP));
        // The opponent loses a life in the first round, which the player wins, and stays at 2
        // through the second, in which the player drops from 3 to 2.
        EXPECT_EQ(FullHearts(false), 2);
        EXPECT_EQ(FullHearts(true), isWon ? 3 : 2);
    }
}

TEST_F(PhasesTest, VictoryListsTheArenasRewardsAndWarnsOfFullSlots) {
    StartMatch(2);
    // Every slot is taken before the match ends, so the chest that was won has nowhere to go and
    // the window has to say so.
    for (ChestSlotSave& slot : Service<ChestSlotSaver>().Get_ChestSlotSaveS())
        slot.AddChest(1);
    EndMatch<Hod_Win>();
    // The three times follow on from each other: the button comes about 8 seconds after the match
    // has ended.
    EXPECT_NEAR(SecondsUntil("the window", [&] { return IsOpen(TypeWind::WinArena2); }), 4, slack);
    EXPECT_NEAR(SecondsUntil("the chest", [&] { return Shows("No free slot"); }), 1.5, slack);
    EXPECT_NEAR(SecondsUntil("the button", [&] { return See().FindButton("Continue"); }), 2.5, slack);
    session.Wait(1);
    Shot("victory_slots_full");

    const ArenaTable& arena = Service<ArenaSaver>().Get_ArenaTable(1);
    const UI_WindWin2& window = First<UI_WindWin2>();
    EXPECT_EQ(window.winRewardOne_gem->myText->GetText(), std::to_string(arena.Win_Gem));
    // Hammers have no column of their own here: four are expected for each gem of the arena's
    // reward.
    EXPECT_EQ(window.winRewardOne_hamer->myText->GetText(), std::to_string(4 * arena.Win_Gem));
    EXPECT_EQ(window.winRewardOne_exes->myText->GetText(), "20");
    EXPECT_EQ(window.winRewardOne_cup->myText->GetText(), std::to_string(arena.countCup_win));
}

TEST_F(PhasesTest, DefeatInACompleteArenaBringsHalfTheExperience) {
    StartMatch(2);
    // Marked before the match ends, as the reward is worked out from it; 5 is the halved amount.
    Service<ArenaSaver>().Get_ArenaSave(1).isComplete = true;
    EndMatch<Hod_Lost>();
    EXPECT_NEAR(SecondsUntil("the button", [&] { return See().FindButton("Continue"); }), 6, slack);

    const UI_WindLoss2& window = First<UI_WindLoss2>();
    EXPECT_EQ(window.winRewardOne_exes->myText->GetText(), "5");
    EXPECT_EQ(window.winRewardOne_cup->myText->GetText(),
              fmt::format("-{}", Service<ArenaSaver>().Get_ArenaTable(1).countCup_loss));
}

} // namespace
} // namespace cog
