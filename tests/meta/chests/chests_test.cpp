/*
 * Takes chests from landing in a slot to paying out, and checks that a chest pays once through
 * repeated taps, restarts and failed file writes. A test puts a chest in a slot, either through
 * the running menu or by writing the slot in Given, and then opens it by a tap, by keys or by
 * letting the clock run. The gains are in the store and the card records right after the opening
 * tap, before the reveal has finished. The rolls and the time texts are also checked by
 * themselves.
 */
#include "meta/chests/chest_cc.h"
#include "meta/chests/chest_roll.h"
#include "meta/chests/chest_time.h"
#include "meta/entry/hand_over.h"
#include "meta/menu_test.h"
#include "progress/adapter/meta_adapter_mm.h"
#include "progress/savers/cell_saver.h"
#include "progress/savers/chest_saver.h"
#include "support/faulty_files.h"

#include <set>

namespace cog {
namespace {

using enum DataMainPeremen;
using testing::AllOf, testing::Each, testing::ElementsAre, testing::Ge, testing::Le, testing::Lt;

class Chests : public MenuTest {
protected:
    static constexpr int level = 3;

    const ChestTable& Table() { return Service<ChestSaver>().Get_ChestTable(level); }
    ChestSlotSave& Slot(int number) { return Service<ChestSlotSaver>().Get_ChestSlotSave(number); }
    bool AddChest(bool isAnimated) { return First<ChestCC>().AddChest(level, isAnimated); }

    // Cards without points are left out, so the list says both how many cards have gained and by
    // how much.
    std::vector<int> CardPoints() {
        std::vector<int> points;
        for (const CardMetaSave& card : Service<IMetaAdapterMM>().Get_list_CardMetaSave())
            if (card.upgradePoints > 0)
                points.push_back(card.upgradePoints);
        return points;
    }

    /// The amounts that the opening shows once the prize of one more tap has landed.
    int AmountsAfterTap() {
        TapButton("ChestReveal");
        session.Wait(0.6);
        const std::vector<Look::Text> texts = See().texts;
        return static_cast<int>(
            std::ranges::count_if(texts, [](const Look::Text& text) { return text.text.starts_with('+'); }));
    }

    /// Only a chest that is still flying can have its timer started, and landing ends that.
    void GivenRunningTimer() {
        Given([&] {
            Slot(1).AddChest(level);
            Slot(1).StartProcessOpen();
            Service<ChestSlotSaver>().Save();
        });
    }
};

TEST_F(Chests, AReadyChestPaysOnceHoweverItIsMashedAndTheGainSurvivesARestart) {
    OpenMenu();
    Settle();
    AddChest(false);
    // The point is kept because the opening covers the slot, and the same spot then drives the
    // reveal, closes it and taps the empty slot.
    const Vector2 slot = See().FindButton("ChestSlot_1")->rect.Centre();
    session.Tap(slot);
    const int gems = Int(META_Gem);
    const int hammers = Int(META_Hamer);
    const std::vector<int> points = CardPoints();
    EXPECT_THAT(gems, AllOf(Ge(Table().countGem.x), Lt(Table().countGem.y)));
    EXPECT_THAT(hammers, AllOf(Ge(4 * Table().countGem.x), Lt(4 * Table().countGem.y)));
    EXPECT_FALSE(points.empty());

    for (int tap = 0; tap < 30; ++tap)
        session.Tap(slot);
    EXPECT_TRUE(See().HasWindow("Wind_OpenChest")) << "the prizes stay for a moment";
    session.Wait(2);
    session.Tap(slot);
    EXPECT_FALSE(See().HasWindow("Wind_OpenChest"));
    session.Tap(slot);

    OpenMenu();
    EXPECT_EQ(Int(META_Gem), gems);
    EXPECT_EQ(Int(META_Hamer), hammers);
    EXPECT_EQ(CardPoints(), points);
    EXPECT_FALSE(Slot(1).isHaveChest);
}

TEST_F(Chests, TheRevealShowsOnePrizeATapAndSkipsTheCardsThatThePlayerLacks) {
    for (const int cards : {0, 2, 3}) {
        SCOPED_TRACE(cards);
        OpenMenu([&] {
            int left = cards;
            // The count goes down just at cells whose isCanProkachka is true, since && stops
            // before it at the others. With 2, the first two such cells open and the rest close.
            for (CellSave& cell : Service<CellSaver>().Get_list_Save())
                cell.isOpenCell = cell.isCanProkachka && left-- > 0;
            Service<CellSaver>().Save();
        });
        Settle();
        AddChest(false);
        TapButton("ChestSlot_1");
        const int first = AmountsAfterTap();
        // There are two prizes and one more for each open card, and each takes a tap. With 2
        // cards, four taps show one prize each and the fifth shows all four together, which is
        // three amounts more.
        for (int prize = 1; prize < 2 + cards; ++prize)
            EXPECT_EQ(AmountsAfterTap(), first);
        Shot("chest_prize");
        EXPECT_EQ(AmountsAfterTap(), first + 1 + cards);
        Shot("chest_prizes");
    }
}

TEST_F(Chests, RollsKeepToTheirRanges) {
    OpenMenu();
    std::set<int> gems, hammers;
    for (int i = 0; i < 300; ++i) {
        const ChestRoll roll = ChestRoll::Draw({.countGem = {5, 8}, .countCard = {15, 16}}, 4);
        gems.insert(roll.gems);
        hammers.insert(roll.hammers);
        EXPECT_THAT(roll.points, Each(AllOf(Ge(9), Le(16))));
    }
    // The upper end 8 cannot come up, and 300 draws make it all but certain that each of the other
    // three does.
    EXPECT_THAT(gems, ElementsAre(5, 6, 7));
    EXPECT_THAT(hammers, ElementsAre(20, 24, 28));
    EXPECT_THAT(ChestRoll::Draw({.countCard = {0, 1}}, 4).points, Each(1));
}

TEST_F(Chests, ANewChestIsReadyWhenItLandsEvenIfItsTimerWasStartedOnTheWay) {
    OpenMenu();
    Settle();
    AddChest(true);
    TapButton("ChestSlot_1");
    session.Wait(0.3);
    EXPECT_TRUE(Shows("Chest 3 lvl"));
    Shot("chest_window");
    TapButton("Unlock");
    EXPECT_TRUE(Slot(1).Holds(StatusChest::processOpen));
    session.Wait(1.5);
    EXPECT_TRUE(Shows("Open!"));

    // Slot 1 is taken by the first chest, so three more fill the row of four and the next one is
    // refused.
    for (int slot = 2; slot <= 4; ++slot)
        EXPECT_TRUE(AddChest(false));
    EXPECT_FALSE(AddChest(false));
}

TEST_F(Chests, ATimerCountsTheWallClock) {
    GivenRunningTimer();
    // Leaves 61 seconds on the timer, so the text reaches 1m 00s about a second after the menu
    // opens.
    session.platform.AdvanceUtc(Table().countMinutForOpen * 60 - 61);
    OpenMenu();
    WaitForText("1m 00s");
    AddChest(false);
    Shot("chest_row");
    session.platform.AdvanceUtc(60);
    session.Wait(1.1);
    EXPECT_TRUE(Slot(1).Holds(StatusChest::needOpen));
}

TEST_F(Chests, KeysSkipATimerOnlyWhenThereAreEnoughAndAreTakenOnce) {
    GivenRunningTimer();
    OpenMenu([&] { Set(META_Key, Table().keyForOpen - 1); });
    TapButton("ChestSlot_1");
    session.Wait(0.3);
    TapButton("OpenNow");
    EXPECT_TRUE(See().HasWindow("Wind_Chest"));
    EXPECT_EQ(Int(META_Key), Table().keyForOpen - 1);

    // Enough for two openings, so a second charge would show as fewer keys than one price.
    Set(META_Key, 2 * Table().keyForOpen);
    const Vector2 button = See().FindButton("OpenNow")->rect.Centre();
    for (int tap = 0; tap < 5; ++tap)
        session.Tap(button);
    EXPECT_THAT(See().windows, testing::UnorderedElementsAre("Menu_Battle", "Wind_OpenChest"));
    EXPECT_EQ(Int(META_Key), Table().keyForOpen);
    EXPECT_FALSE(Slot(1).isHaveChest);
}

TEST_F(Chests, AChestIsPaidOnceAndItsSlotEmptiedWhereverTheOpeningIsCutShort) {
    // Static because the session keeps a pointer to it and outlives the body of the test.
    static FaultyFiles faulty;
    session.platform.files = &faulty;
    struct Case {
        const char* name;
        StatusChest status;
    };
    for (const Case& each :
         {Case{"ready", StatusChest::needOpen}, Case{"bought with keys", StatusChest::processOpen}}) {
        int keys = 0;
        bool wasCutShort = true;
        // Each round lets one more file change through before the files fail. The loop ends with
        // the first round in which the opening gets through uncut.
        for (int changes = 0; wasCutShort; ++changes) {
            SCOPED_TRACE(fmt::format("{} after {} changes", each.name, changes));
            Given([&] {
                for (const DataMainPeremen key : {META_Gem, META_Hamer})
                    Set(key, 0);
                keys = each.status == StatusChest::needOpen ? 0 : Table().keyForOpen;
                Set(META_Key, keys);
                for (CardMetaSave& card : Service<IMetaAdapterMM>().Get_list_CardMetaSave())
                    card.upgradePoints = 0;
                Service<IMetaAdapterMM>().Save();
                Slot(1).Set_empty();
                Slot(1).AddChest(level);
                if (each.status == StatusChest::needOpen)
                    Slot(1).have_statusChest = StatusChest::needOpen;
                else
                    Slot(1).StartProcessOpen();
                Service<ChestSlotSaver>().Save();
            });
            OpenMenu();
            Settle();
            // Armed after the menu has settled, so that the changes counted are those of the
            // opening.
            faulty.FailAfter(changes);
            TapButton("ChestSlot_1");
            if (each.status != StatusChest::needOpen) {
                session.Wait(0.3);
                TapButton("OpenNow");
            }
            wasCutShort = faulty.hasFailed;
            EXPECT_EQ(TakeErrors().empty(), !wasCutShort);
            faulty.Mend();

            // The second restart shows that whatever the first one finished is not done again.
            for (int restart = 0; restart < 2; ++restart) {
                OpenMenu();
                // Gems started at 0, so they tell whether the chest was paid. The rest must agree:
                // either the slot is empty and the keys are spent, or the chest and the keys are
                // both still there.
                const bool isPaid = Int(META_Gem) > 0;
                EXPECT_EQ(Slot(1).isHaveChest, !isPaid);
                EXPECT_EQ(Int(META_Key), isPaid ? 0 : keys);
                EXPECT_EQ(Int(META_Hamer) > 0, isPaid);
                // The card points go to their own file last, and a cut just before it loses them.
                EXPECT_THAT(CardPoints().size(), Le(isPaid ? 3U : 0U));
            }
        }
    }
}

TEST_F(Chests, NothingOpensWhileAWinHasItsOwnChestToPutIn) {
    OpenMenu();
    Settle();
    AddChest(false);
    HandOver::ChestNote(1, false).Write(Store());
    TapButton("ChestSlot_1");
    EXPECT_FALSE(See().HasWindow("Wind_OpenChest"));
    EXPECT_TRUE(Slot(1).isHaveChest);

    // An empty note replaces the pending one, and the same tap works again.
    HandOver().Write(Store());
    TapButton("ChestSlot_1");
    EXPECT_TRUE(See().HasWindow("Wind_OpenChest"));
    EXPECT_FALSE(Slot(1).isHaveChest);
    EXPECT_TRUE(HandOver::Read(Store()) == HandOver()) << "the opening leaves no note behind";
}

TEST(ChestTime, IsWrittenInItsLargestUnits) {
    EXPECT_EQ(CountdownText(59), "59s");
    EXPECT_EQ(CountdownText(61), "1m 01s");
    EXPECT_EQ(CountdownText(3600), "1h 00m 00s");
    // This one takes minutes, where the countdown takes seconds.
    EXPECT_EQ(DurationText(45), "45m");
    EXPECT_EQ(DurationText(90), "1h 30m");
}

} // namespace
} // namespace cog
