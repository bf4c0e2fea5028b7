/*
 * Checks what the menu does with a finished match: it pays the reward, takes or gives cups, and
 * plays a sequence of icons, chests, windows and newly opened arenas. GivenMatch leaves a result
 * in the store, OpenMenu lets the menu take it up, and Settle waits for the sequence to end. Int
 * reads what is stored and Shown what a counter displays, and the two differ while icons are in
 * flight. Several tests open the menu again in mid-sequence, or make file changes fail, to prove
 * that rewards are neither lost nor paid twice.
 */
#include "engine/text/text.h"
#include "meta/arenas/arena_cc.h"
#include "meta/arenas/arena_one.h"
#include "meta/counters/res_one.h"
#include "meta/entry/hand_over.h"
#include "meta/menu_test.h"
#include "meta/rewards/act_mm.h"
#include "progress/adapter/meta_adapter_mm.h"
#include "progress/savers/chest_saver.h"
#include "progress/savers/chest_slot_saver.h"
#include "progress/savers/liga_saver.h"
#include "progress/savers/menu_saver.h"
#include "support/faulty_files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace cog {
namespace {

using enum DataMainPeremen;

class Rewards : public MenuTest {
protected:
    /// The number that a currency counter shows.
    int Shown(DataMainPeremen key) {
        // Reads the label and not the store, which lets a test see that a counter lags behind the
        // stored amount.
        for (const auto* counter : session.Game().Scene().FindAllInChildren<META::ResOne>())
            if (counter->dataMainPeremen == key)
                return std::stoi(counter->Object().GetInChildren<Text>().GetText());
        // Zero is a value that tests expect, so returning it for a missing counter would hide the
        // mistake.
        throw std::logic_error("no such counter");
    }

    int Chests() {
        return static_cast<int>(std::ranges::count(Service<ChestSlotSaver>().Get_ChestSlotSaveS(), true,
                                                   &ChestSlotSave::isHaveChest));
    }

    int SelectedArena() { return First<ArenaCC>().Get_MArenaCurent().nomerArena; }

    /// A player who holds the cups of one win in the first arena.
    void GivenOneWin() {
        Given([&] {
            // The same cups are held in three places: the arena's own record, the player's total,
            // and META_CupOnlyPlus, which a loss leaves as it is.
            ArenaRecord(1).countCurrentCup = Arena(1).countCup_win;
            Set(COMBAT_CupMy, Arena(1).countCup_win);
            Set(META_CupOnlyPlus, Arena(1).countCup_win);
        });
    }

    void GivenTheCompletingWin() {
        // One cup short of the maximum, so a win that brings any cups completes the arena.
        Given([&] { ArenaRecord(1).countCurrentCup = Arena(1).countCup_max - 1; });
        GivenMatch(1, Outcome::Won);
    }
};

TEST_F(Rewards, AWinPaysOnceAndTheCountersWaitForItsIcons) {
    GivenMatch(1, Outcome::Won);
    OpenMenu();
    const ArenaTable arena = Arena(1);
    // The gems are stored before their icons land, so closing the game during the animation cannot
    // lose them, while the counter still shows 0.
    session.Wait(1);
    EXPECT_EQ(Int(META_Gem), arena.Win_Gem);
    EXPECT_EQ(Shown(META_Gem), 0);

    Settle();
    for (const DataMainPeremen key : {META_Gem, META_Hamer, META_Key})
        EXPECT_EQ(Shown(key), Int(key));
    EXPECT_TRUE(Shows(fmt::format("{} / {}", arena.countCup_win, arena.countCup_max)));
    EXPECT_FALSE(Shows("Lvl 1")) << "a newcomer's first win leaves the experience bar hidden";

    // The second visit must find the match already used up: the amounts below are those of a
    // single win.
    OpenMenu();
    Settle();
    EXPECT_EQ(Int(META_Gem), arena.Win_Gem);
    EXPECT_EQ(Int(META_Hamer), 4 * arena.Win_Gem);
    EXPECT_EQ(Int(META_Key), arena.Win_Key);
    EXPECT_EQ(Int(META_Experience), 20);
    EXPECT_EQ(Int(COMBAT_CupMy), arena.countCup_win);
    EXPECT_EQ(Int(META_CupOnlyPlus), arena.countCup_win);
    EXPECT_EQ(Int(COMBAT_STAT_countWin), 1);
    EXPECT_EQ(ArenaRecord(1).countWin, 1);
    EXPECT_EQ(Chests(), 1);
    EXPECT_TRUE(Shows("Lvl 1"));
}

TEST_F(Rewards, ALossTakesCupsAndConsolesOnlyThePlayerWhoStayed) {
    struct Case {
        const char* name;
        HandOver match;
        bool consoles;
    };
    // All four count as a loss and take cups, but only the first consoles. In the third, a win
    // flag is left over from before, and it must not turn an abandoned match into a win.
    for (const Case& each : {Case{"lost", {1, true, true, false, true}, true},
                             Case{"abandoned", {1, true, false, false, false}, false},
                             Case{"abandoned with a stale win", {1, true, false, true, false}, false},
                             Case{"ended without a result", {1, true, true, false, false}, false}}) {
        SCOPED_TRACE(each.name);
        GivenOneWin();
        Given([&] {
            // The cases share one store, so the amounts that a former case has raised go back to
            // 0.
            for (const DataMainPeremen key : {META_Key, META_Experience, COMBAT_STAT_countLost})
                Set(key, 0);
            each.match.Write(Store());
        });
        OpenMenu();
        Settle();

        // A loss may take more than one win brought, and the cups then stop at 0.
        const int cups = std::max(0, Arena(1).countCup_win - Arena(1).countCup_loss);
        EXPECT_EQ(Int(COMBAT_CupMy), cups);
        EXPECT_EQ(ArenaRecord(1).countCurrentCup, cups);
        EXPECT_EQ(Int(META_CupOnlyPlus), Arena(1).countCup_win);
        EXPECT_EQ(Int(COMBAT_STAT_countLost), 1);
        // The consolation is a third of the winner's keys, rounded up: 4 keys give (4 + 2) / 3 =
        // 2. Of the 20 experience points of a first win, 10 are given.
        EXPECT_EQ(Shown(META_Key), each.consoles ? (Arena(1).Win_Key + 2) / 3 : 0);
        EXPECT_EQ(Int(META_Experience), each.consoles ? 10 : 0);
        EXPECT_EQ(Int(META_Gem), 0);
        EXPECT_EQ(Chests(), 0);
        // -1 means that no match is waiting. Any other number would make the next visit count the
        // loss again.
        EXPECT_EQ(Int(COMBAT_numberArena), -1);
    }
}

TEST_F(Rewards, ALossLeavesNoFewerThanNoCups) {
    // The player has no cups yet, so subtracting the loss without a limit would leave both numbers
    // negative.
    GivenMatch(1, Outcome::Lost);
    OpenMenu();
    Settle();
    EXPECT_EQ(Int(COMBAT_CupMy), 0);
    EXPECT_EQ(ArenaRecord(1).countCurrentCup, 0);
}

TEST_F(Rewards, AWinInACompletedArenaBringsNoCupsAndIsCountedAtOnce) {
    Given([&] { ArenaRecord(1).isComplete = true; });
    GivenMatch(1, Outcome::Won);
    OpenMenu();
    // The menu is opened again as soon as the count appears, without Settle. The win must
    // therefore be saved by then, and must not be counted a second time.
    WaitFor("the win to be counted", [&] { return ArenaRecord(1).countWin == 1; });

    OpenMenu();
    EXPECT_EQ(ArenaRecord(1).countWin, 1);
    EXPECT_EQ(Int(COMBAT_CupMy), 0);
    // Half of what a win in an unfinished arena brings.
    EXPECT_EQ(Int(META_Experience), 10);
    EXPECT_EQ(Int(META_Gem), Arena(1).Win_Gem);
}

TEST_F(Rewards, TheCompletionBonusShowsWhenItLandsAndAChestFollows) {
    GivenTheCompletingWin();
    OpenMenu();
    const int gems = Arena(1).Win_Gem;

    // The counter moves in two steps, first by the win's gems and later by the bonus. Waiting for
    // a change from each former value catches both, whatever the exact timing.
    WaitFor("the win's gems", [&] { return Shown(META_Gem) != 0; });
    EXPECT_EQ(Shown(META_Gem), gems);
    EXPECT_TRUE(Shows("Completed"));
    session.Wait(0.9);
    Shot("menu_arena_completed");
    WaitFor("the bonus", [&] { return Shown(META_Gem) != gems; });
    // The bonus is five times the win's gems, so 1 + 5 = 6 parts are shown. META_Hamer runs at
    // four times the gems, hence 24.
    EXPECT_EQ(Shown(META_Gem), 6 * gems);
    EXPECT_EQ(Shown(META_Hamer), 24 * gems);

    WaitForWindow("Wind_OpenChest");
    Settle();
    // Compared with the store and not with 6 * gems, as the opened chest may have added gems of
    // its own.
    EXPECT_EQ(Shown(META_Gem), Int(META_Gem));
    EXPECT_EQ(Chests(), 1);
    // Either another arena is now selected or the Battle button is disabled, since a completed
    // arena is not played again from here.
    EXPECT_FALSE(See().FindButton("Battle")->enabled && SelectedArena() == 1);
}

TEST_F(Rewards, TheCompletionBonusIsPaidOnceWheneverTheGameIsClosed) {
    // Before the first icons land, while the bonus is in the air, and after it has landed.
    for (const double seconds : {0.0, 2.0, 2.9}) {
        SCOPED_TRACE(seconds);
        // Undoes the former round. With isComplete still set, the next win would count as one in a
        // completed arena and bring no bonus.
        Given([&] {
            ArenaRecord(1).isComplete = false;
            Set(META_Gem, 0);
            Set(META_Hamer, 0);
            Set(META_Experience, 0);
        });
        GivenTheCompletingWin();
        OpenMenu();
        // The waiting times are counted from the completion, not from the opening of the menu.
        WaitFor("the arena's completion", [&] { return ArenaRecord(1).isComplete; });
        session.Wait(seconds);

        OpenMenu();
        Settle();
        EXPECT_TRUE(ArenaRecord(1).isComplete);
        // One part for the win and five for the bonus. A lost bonus would leave 1 part and a
        // repeated one 11.
        EXPECT_EQ(Int(META_Gem), 6 * Arena(1).Win_Gem);
        EXPECT_EQ(Int(META_Hamer), 24 * Arena(1).Win_Gem);
    }
}

TEST_F(Rewards, TheCompletionBonusGoesWithTheCompletionWhicheverFileOperationIsTheLast) {
    // Static, since the savers of a game hold on to the files that they were started with.
    static FaultyFiles faulty;
    session.platform.files = &faulty;
    bool wasCutShort = true;
    // Each round lets one more file change succeed before the failure, until a round ends without
    // any. The cut thus falls on each change of the completion in turn, however many there are.
    for (int changes = 0; wasCutShort; ++changes) {
        SCOPED_TRACE(changes);
        Given([&] {
            ArenaRecord(1).isComplete = false;
            for (const DataMainPeremen key : {META_Gem, META_Hamer, META_Experience, COMBAT_CupMy})
                Set(key, 0);
        });
        GivenTheCompletingWin();
        OpenMenu();
        // The win's own payment has to be through before the failures are armed, so that only the
        // completion is cut short.
        WaitFor("the win's gems", [&] { return Int(META_Gem) != 0; });
        faulty.FailAfter(changes);
        WaitFor("the arena's completion", [&] { return ArenaRecord(1).isComplete; });
        wasCutShort = faulty.hasFailed;
        // An error must be reported exactly when a change has failed.
        EXPECT_EQ(TakeErrors().empty(), !wasCutShort);
        // Files have to work again before the menu reopens, or the recovery would fail as well.
        faulty.Mend();

        for (int restart = 0; restart < 2; ++restart) {
            OpenMenu();
            // Completion and bonus must reach the files together: either the arena is complete
            // with 6 parts, or it is not and only the win's 1 part is there. The second restart
            // shows that the result is stable.
            const int gems = (ArenaRecord(1).isComplete ? 6 : 1) * Arena(1).Win_Gem;
            EXPECT_EQ(Int(META_Gem), gems);
            EXPECT_EQ(Int(META_Hamer), 4 * gems);
        }
    }
    // The last round had no failure, so its completion must have been kept.
    EXPECT_TRUE(ArenaRecord(1).isComplete);
}

TEST_F(Rewards, AWinKeepsItsCupsAndChestWhereverItsSequenceIsCutShort) {
    static FaultyFiles faulty;
    session.platform.files = &faulty;
    // Prepares the same win for each round, either from 0 cups or one cup short of completing the
    // arena. Counts, amounts and chest slots of the former round are cleared, because the checks
    // expect exactly one win and one chest.
    const auto winCompletes = [&](bool completes) {
        Given([&] {
            for (ArenaSave& arena : Service<ArenaSaver>().Get_ArenaSaveS())
                arena.countWin = 0;
            ArenaRecord(1).isComplete = false;
            ArenaRecord(1).countCurrentCup = completes ? Arena(1).countCup_max - 1 : 0;
            for (const DataMainPeremen key : {META_Gem, META_Hamer, META_Experience, COMBAT_STAT_countWin})
                Set(key, 0);
            for (ChestSlotSave& slot : Service<ChestSlotSaver>().Get_ChestSlotSaveS())
                slot.Set_empty();
            // The slots are saved on their own here, so that emptied slots are what the next
            // opening finds.
            Service<ChestSlotSaver>().Save();
        });
        GivenMatch(1, Outcome::Won);
    };

    for (const bool completes : {false, true}) {
        bool wasCutShort = true;
        for (int changes = 0; wasCutShort; ++changes) {
            SCOPED_TRACE(fmt::format("{} after {} changes", completes ? "completing" : "plain", changes));
            winCompletes(completes);
            // Armed in the callback, after the preparation has been written, so the count of
            // changes is spent on the menu's sequence. Unlike in the test above, the cut can also
            // hit the payment of the win itself.
            OpenMenu([&] { faulty.FailAfter(changes); });
            Settle();
            wasCutShort = faulty.hasFailed;
            EXPECT_EQ(TakeErrors().empty(), !wasCutShort);
            faulty.Mend();

            // The first restart finishes what was cut short, and the second must add nothing.
            for (int restart = 0; restart < 2; ++restart) {
                OpenMenu();
                Settle();
                const ArenaTable& arena = Arena(1);
                EXPECT_EQ(Int(COMBAT_STAT_countWin), 1);
                EXPECT_EQ(ArenaRecord(1).countWin, 1);
                EXPECT_EQ(Chests(), 1);
                EXPECT_EQ(Int(COMBAT_numberArena), -1);
                if (!completes) {
                    EXPECT_EQ(ArenaRecord(1).countCurrentCup, arena.countCup_win);
                    EXPECT_EQ(Int(META_Gem), arena.Win_Gem);
                    // A plain win ends here; what follows concerns the completion alone.
                    continue;
                }
                EXPECT_TRUE(ArenaRecord(1).isComplete);
                // The completion chest's gems, if its window was reached, but never a second bonus.
                const int chestGems = Service<ChestSaver>().Get_ChestTable(arena.Win_lvlChest + 1).countGem.y;
                // Keeps the range below meaningful. A second bonus would make 11 * Win_Gem, and as
                // the chest holds fewer gems than 5 * Win_Gem, the upper limit stays under that.
                ASSERT_LT(chestGems, 5 * arena.Win_Gem);
                EXPECT_THAT(Int(META_Gem), testing::AllOf(testing::Ge(6 * arena.Win_Gem),
                                                          testing::Lt(6 * arena.Win_Gem + chestGems)));
            }
        }
    }
}

TEST_F(Rewards, ChestsAndCarouselAnswerOnlyOnceTheyShowAndDoNotHoldTheSequenceUp) {
    Given([&] {
        Service<ChestSlotSaver>().Get_ChestSlotSave(1).AddChest(1);
        Service<ChestSlotSaver>().Save(false);
    });
    OpenMenu();
    // The positions are noted on a quiet visit, since the taps below are aimed at places where the
    // buttons do not answer yet.
    const Vector2 chest = See().FindButton("ChestSlot_1")->rect.Centre();
    const Vector2 next = See().FindButton("NextArena")->rect.Centre();

    GivenMatch(1, Outcome::Won);
    OpenMenu();
    session.Tap(chest);
    session.Tap(next);
    // Swipes across the carousel, the other way to change the arena besides the button.
    session.Drag({440, 400}, {160, 400});
    EXPECT_THAT(See().windows, testing::ElementsAre("Menu_Battle"));
    EXPECT_EQ(SelectedArena(), 1);

    WaitFor("the new chest", [&] { return Chests() == 2; });
    // The arena is changed first, because the chest's window then lies in front of the menu.
    session.Tap(next);
    session.Tap(chest);
    WaitFor("the sequence to end behind the chest", [&] { return IsAtRest(); });
    // The limit of 20 taps makes a window that does not close fail the checks below instead of
    // hanging the test.
    for (int tap = 0; tap < 20 && See().HasWindow("Wind_OpenChest"); ++tap) {
        TapButton("ChestReveal");
        session.Wait(0.5);
    }
    // Of the two chests, the old and the won one, the opened one is gone.
    EXPECT_EQ(Chests(), 1);
    EXPECT_EQ(SelectedArena(), 2);
    EXPECT_EQ(Shown(META_Gem), Int(META_Gem));
    TapButton("Tab_Cards");
    EXPECT_THAT(See().windows, testing::ElementsAre("Menu_Cards"));
}

TEST_F(Rewards, AWinShowsTheRankAndThenEachNewThingInTurn) {
    GivenMatch(1, Outcome::Won);
    OpenMenu([&] {
        // Opens the Rank menu in the save, as the rank window is expected in this sequence, and
        // queues two pieces of news to be shown after it.
        Service<MenuSaver>().Get_MenuSave(TypeMenu::Rank).isOpenMenu = true;
        for (const char* title : {"First news", "Second news"})
            Service<IMetaAdapterMM>().Get_list_NewContent().push_back(
                {TypeNewContentMeta::sprite, title, "", Sprite::Find("icons/star")});
    });
    WaitForWindow("Wind_RankMini");
    WaitForWindow("Wind_NewContent");
    EXPECT_FALSE(See().HasWindow("Wind_RankMini"));
    for (const char* title : {"First news", "Second news"}) {
        // The second title can appear only after Continue has dismissed the first, which proves
        // that the news come one at a time.
        WaitForText(title);
        TapButton("Continue");
    }
    Settle();
    EXPECT_TRUE(Service<IMetaAdapterMM>().Get_list_NewContent().empty());
}

TEST_F(Rewards, TheWinThatReachesAnArenaScrollsToItAndOpensIt) {
    // The thresholds add up: arena 2 needs the cups of arenas 1 and 2 together. The player is one
    // short, so the win crosses the line.
    Given([&] { Set(META_CupOnlyPlus, Arena(1).plusCup_forOpenArena + Arena(2).plusCup_forOpenArena - 1); });
    GivenMatch(1, Outcome::Won);
    OpenMenu();
    Settle();
    EXPECT_EQ(SelectedArena(), 2);

    Given([&] { EXPECT_TRUE(ArenaRecord(2).isOpen); });
}

TEST_F(Rewards, ArenasWithinReachOpenOneAfterAnotherOnAnyVisit) {
    Given([&] {
        // Enough for arenas 2 and 3 at once but not for 4, and with no match to hand over. The
        // early check finds only arena 2 open, which shows that they open in turn.
        Set(META_CupOnlyPlus,
            Arena(1).plusCup_forOpenArena + Arena(2).plusCup_forOpenArena + Arena(3).plusCup_forOpenArena);
    });
    OpenMenu();
    session.Wait(1.2);
    EXPECT_TRUE(ArenaRecord(2).isOpen);
    EXPECT_FALSE(ArenaRecord(3).isOpen);
    session.Wait(4);
    EXPECT_TRUE(ArenaRecord(3).isOpen);
    EXPECT_FALSE(ArenaRecord(4).isOpen);
    EXPECT_EQ(SelectedArena(), 3);
}

TEST_F(Rewards, ALeagueRiseIsAnnouncedAndAFallIsNot) {
    Given([&] { Set(COMBAT_CupMy, Service<LigaSaver>().Get_LigaTable(1).maxCup - 1); });
    GivenMatch(1, Outcome::Won);
    OpenMenu();
    const LigaTable first = Service<LigaSaver>().Get_LigaTable(1);
    const LigaTable second = Service<LigaSaver>().Get_LigaTable(2);
    // Right after the opening the old league is still on display, although the win lifts the
    // player out of it.
    EXPECT_TRUE(Shows(first.fullNameLiga));
    WaitForText("New League");
    session.Wait(0.5);
    Shot("menu_new_league");
    Settle();
    EXPECT_TRUE(Shows(second.fullNameLiga));
    EXPECT_TRUE(Shows(fmt::format("{}/{}", Int(COMBAT_CupMy), second.maxCup)));
    EXPECT_FALSE(Shows("New League"));

    // Exactly maxCup is the lowest place in the second league, so any loss of cups drops the
    // player into the first.
    Given([&] { Set(COMBAT_CupMy, first.maxCup); });
    GivenMatch(1, Outcome::Lost);
    OpenMenu();
    WaitForText(first.fullNameLiga);
    // The same half second after which the rise above was captured, so an announcement would have
    // had time to appear.
    session.Wait(0.5);
    EXPECT_FALSE(Shows("New League"));
}

TEST_F(Rewards, MashingTheHiddenControlsNeitherPaysNorStartsAnything) {
    Given([] {});
    OpenMenu();
    const Vector2 battle = See().FindButton("Battle")->rect.Centre();
    const Vector2 cards = See().FindButton("Tab_Cards")->rect.Centre();

    GivenMatch(1, Outcome::Won);
    OpenMenu();
    // Taps go on until the chest arrives, which covers the time in which the controls are hidden.
    // The limit on the clock ends the loop if no chest comes.
    while (Chests() == 0 && Time::Now() < patience) {
        session.Tap(battle);
        session.Tap(cards);
    }
    Settle();
    EXPECT_THAT(See().windows, testing::ElementsAre("Menu_Battle"));
    EXPECT_EQ(Int(META_Gem), Arena(1).Win_Gem);
    // A started match would have left its arena number here.
    EXPECT_EQ(Int(COMBAT_numberArena), -1);
}

TEST_F(Rewards, TheDebugEntryFakesAMatchOnlyWhereOneCouldBePlayed) {
    OpenMenu();
    // The next arena is not open to a newcomer, so the faked win must leave no match behind.
    TapButton("NextArena");
    First<ActMM>().DEBAG_WIN(true);
    EXPECT_EQ(Int(COMBAT_numberArena), -1);

    TapButton("PreviousArena");
    First<ActMM>().DEBAG_WIN(true);
    // In the first arena the fake is accepted and leads to scene 0, from where the menu is opened
    // to collect it. A count of 1 shows that the refused attempt added nothing.
    WaitForScene(0);
    OpenMenu();
    Settle();
    EXPECT_EQ(Int(COMBAT_STAT_countWin), 1);
}

} // namespace
} // namespace cog
