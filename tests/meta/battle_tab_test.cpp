/*
 * Drives the real menu through taps, drags and waits, and checks the battle tab: which arena is
 * selected, what its battle button shows and charges, how the tab bar switches windows, and how
 * the experience bar runs. A test first writes progress with Given, which saves it, and then calls
 * OpenMenu, which starts a new game on that progress. Results are read from the look of the
 * screen, from the fields of menu components and from the numbers in the store. References to
 * components belong to one running game, so they are fetched after OpenMenu.
 */
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "meta/arenas/arena_cc.h"
#include "meta/arenas/arena_one.h"
#include "meta/arenas/but_pvp.h"
#include "meta/common/card_upgrade.h"
#include "meta/entry/meta_mm.h"
#include "meta/menu_test.h"
#include "meta/standing/experience_cc.h"
#include "meta/tabs/menu_one.h"
#include "progress/adapter/meta_adapter_mm.h"
#include "progress/combat/combat_manager.h"
#include "progress/savers/chest_slot_saver.h"
#include "support/allocation_counter.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace cog {
namespace {

using enum DataMainPeremen;
using testing::ElementsAre;

class BattleTab : public MenuTest {
protected:
    int SelectedArena() { return First<ArenaCC>().Get_MArenaCurent().nomerArena; }

    /// The second arena is open while the first is incomplete, so it costs its fee.
    void GivenAPaidArena(int gemsToSpare) {
        // A negative number leaves the player short: -1 is one gem below the fee, and 0 is exactly
        // enough. Given saves both changes, so the next OpenMenu starts from them.
        Given([&] {
            ArenaRecord(2).isOpen = true;
            Set(META_Gem, Arena(2).Enter_Gem + gemsToSpare);
        });
    }
};

TEST_F(BattleTab, IsLeftForTheStartSceneInARunThatSkippedIt) {
    // OpenMenu sets the flag to true before it runs this change, so false is what the menu finds
    // when it loads.
    OpenMenu([&] { Service<ICombatManager>().COMBAT_isInit = false; });
    EXPECT_EQ(session.Game().Scene().FindInChildren<MenuOne>(), nullptr);
    WaitForScene(0);
}

TEST_F(BattleTab, StartsOnTheHighestArenaThatThePlayerCanEnter) {
    GivenAPaidArena(0);
    OpenMenu();
    EXPECT_EQ(SelectedArena(), 2);

    GivenAPaidArena(-1);
    OpenMenu();
    EXPECT_EQ(SelectedArena(), 1);

    Given([&] { ArenaRecord(1).isComplete = ArenaRecord(2).isComplete = true; });
    OpenMenu();
    EXPECT_EQ(SelectedArena(), 2);
    EXPECT_FALSE(See().FindButton("Battle")->enabled);
}

TEST_F(BattleTab, PagesToALockedArenaThatTellsItsCupsAndCannotBePlayed) {
    OpenMenu();
    const auto listed =
        std::ranges::count(Service<ArenaSaver>().Get_ArenaTableS(), 0, &ArenaTable::viewArena_whenOpenArena);
    EXPECT_EQ(std::ssize(First<ArenaCC>().list_ArenaOne), listed);

    // A drag of 280 pixels to the left turns one page and the button turns another, from arena 1
    // to arena 3.
    session.Drag({440, 400}, {160, 400});
    session.Wait(1);
    TapButton("NextArena");
    session.Wait(1);
    EXPECT_EQ(SelectedArena(), 3);
    // The cups asked for add up along the row, so arena 3 asks for its own number plus those of
    // arenas 1 and 2.
    const int cups =
        Arena(1).plusCup_forOpenArena + Arena(2).plusCup_forOpenArena + Arena(3).plusCup_forOpenArena;
    EXPECT_TRUE(Shows(fmt::format("Win {} more cups\nto unlock!", cups)));
    EXPECT_FALSE(See().FindButton("Battle")->enabled);
    Shot("menu_locked_arena");
}

TEST_F(BattleTab, AnOpenArenaListsTheArenasThatWaitedForIt) {
    Given([&] { ArenaRecord(4).isOpen = true; });
    OpenMenu();
    // Built again, out of reach of the pass that opens arenas and rewrites what the pages ask for.
    auto& carousel = First<ArenaCC>();
    carousel.Init(0);
    const auto& pages = carousel.list_ArenaOne;
    const auto listed =
        std::ranges::count_if(Service<ArenaSaver>().Get_ArenaTableS(), [](const ArenaTable& table) {
            return table.viewArena_whenOpenArena == 0 || table.viewArena_whenOpenArena == 4;
        });
    ASSERT_GT(listed, 4);
    // The loop below indexes the pages up to this count, so a mismatch has to end the test here
    // instead of reading past the end.
    ASSERT_EQ(std::ssize(pages), listed);

    int cups = 0;
    for (int number = 1; number <= listed; ++number) {
        SCOPED_TRACE(number);
        // Added before the check for an open page, because open arenas count towards what the
        // later ones ask for too.
        cups += Arena(number).plusCup_forOpenArena;
        const ArenaOne& page = *pages[number - 1];
        EXPECT_EQ(page.nomerArena, number);
        if (!page.isOpen)
            EXPECT_EQ(page.textNeedCup->GetText(), fmt::format("Win {} more cups\nto unlock!", cups));
    }
}

TEST_F(BattleTab, TheButtonPulsesOnlyWhereAMatchCanStartAndIsPaidFor) {
    GivenAPaidArena(-1);
    OpenMenu();
    ASSERT_EQ(SelectedArena(), 1);
    auto& button = First<ButPVP>();
    // Advances the game by 0.35 seconds and then samples the scale once, so it tests the state at
    // that moment and moves time on for whatever follows.
    const auto pulses = [&] {
        session.Wait(0.35);
        return button.buttonThis->Object().LocalScale().x > 1.01f;
    };

    EXPECT_TRUE(button.group_notfee->Object().IsActive());
    EXPECT_FALSE(button.group_fee->Object().IsActive());
    EXPECT_EQ(button.textPrice->GetText(), "0");
    EXPECT_EQ(button.textPrice->color, colors::white);
    EXPECT_TRUE(pulses());

    TapButton("NextArena");
    EXPECT_TRUE(button.group_fee->Object().IsActive());
    EXPECT_EQ(button.textPrice->GetText(), std::to_string(Arena(2).Enter_Gem));
    EXPECT_EQ(button.group_fee->alpha, 1);
    EXPECT_FALSE(pulses());
    // The player was one gem short, so this single gem meets the fee exactly. The arena is not
    // changed: the button has to follow the store by itself.
    Store().PlusDataMain(META_Gem, 1, false);
    EXPECT_TRUE(pulses()) << "the gems came, and the page stayed";

    TapButton("NextArena");
    EXPECT_FALSE(button.buttonThis->interactable);
    EXPECT_EQ(button.group_fee->alpha, 0.35f);
    EXPECT_EQ(button.group_notfee->alpha, 0.35f);
    EXPECT_FALSE(pulses());
    EXPECT_EQ(button.buttonThis->Object().LocalScale().x, 1);
}

TEST_F(BattleTab, ChargesTheFeeOnceHoweverTheButtonIsMashed) {
    // The spare gems leave room for a second charge, which would show as a total below 1000 at the
    // end.
    GivenAPaidArena(1000);
    OpenMenu();
    const Vector2 battle = See().FindButton("Battle")->rect.Centre();
    for (int tap = 0; tap < 20; ++tap)
        session.Tap(battle);
    // Asks for the match past the button as well, so the single charge cannot rest on the button
    // being covered by the window.
    First<MetaMM>().StartGame(2);
    EXPECT_THAT(See().windows, testing::Contains("FindOpponent"));
    Shot("menu_find_opponent");

    // The search takes seven seconds at most, of real time.
    Time::SetScale(0);
    // With the time scale at 0 only what runs on real time moves on, so a search that counted
    // scaled time would still be waiting after this.
    session.Wait(7);
    Time::SetScale(1);
    EXPECT_TRUE(session.WaitUntil([&] { return See().loading; }, 0.2));

    // Given serves as a restart here: the numbers are read back in a new game, which shows that
    // both the fee and the arena were saved.
    Given([&] {
        EXPECT_EQ(Int(META_Gem), 1000);
        EXPECT_EQ(Int(COMBAT_numberArena), 2);
    });
}

TEST_F(BattleTab, RefusesAFeeInRedUntilTheGemsAreThere) {
    GivenAPaidArena(-1);
    OpenMenu();
    TapButton("NextArena");
    TapButton("Battle");
    EXPECT_THAT(See().windows, ElementsAre("Menu_Battle"));
    EXPECT_EQ(First<ButPVP>().textPrice->color, colors::red);

    Store().PlusDataMain(META_Gem, 1, false);
    EXPECT_EQ(First<ButPVP>().textPrice->color, colors::white);
    TapButton("Battle");
    EXPECT_EQ(Int(META_Gem), 0);
    WaitForScene(2);
}

TEST_F(BattleTab, WaitsForTheNetworkAndGivesTheFeeBackToWhoeverWillNot) {
    GivenAPaidArena(0);
    OpenMenu();
    session.platform.reachability = NetworkReachability::NotReachable;
    TapButton("Battle");
    session.Wait(10);
    EXPECT_THAT(See().windows, testing::UnorderedElementsAre("Menu_Battle", "NoInter"));
    // The fee is already taken while the window waits for the network, which is why closing it has
    // to give the gems back.
    EXPECT_EQ(Int(META_Gem), 0);
    Shot("menu_no_network");

    TapButton("Close");
    EXPECT_EQ(Int(META_Gem), Arena(2).Enter_Gem);
    session.platform.reachability = NetworkReachability::Carrier;
    session.Wait(10);
    EXPECT_THAT(See().windows, ElementsAre("Menu_Battle"));

    session.platform.reachability = NetworkReachability::NotReachable;
    TapButton("Battle");
    session.platform.reachability = NetworkReachability::Carrier;
    session.Wait(1.1);
    EXPECT_THAT(See().windows, testing::UnorderedElementsAre("Menu_Battle", "FindOpponent"));
    WaitForScene(2);
    EXPECT_EQ(Int(META_Gem), 0);
    EXPECT_EQ(Int(COMBAT_numberArena), 2);
}

TEST_F(BattleTab, GivesWayToOpenTabsOnly) {
    OpenMenu();
    for (const char* closed : {"Tab_Soon", "Tab_Rank", "Tab_Events"})
        TapButton(closed);
    EXPECT_THAT(See().windows, ElementsAre("Menu_Battle"));

    const Vector2 small = See().FindButton("Tab_Cards")->rect.Size();
    TapButton("Tab_Cards");
    session.Wait(0.5);
    EXPECT_THAT(See().windows, ElementsAre("Menu_Cards"));
    EXPECT_GT(See().FindButton("Tab_Cards")->rect.Size().x, small.x);
    EXPECT_NEAR(See().FindButton("Tab_Battle")->rect.Size().x, small.x, 0.01);

    TapButton("Tab_Battle");
    TapButton("Battle");
    WaitForWindow("FindOpponent");
    EXPECT_EQ(See().FindButton("Tab_Cards"), nullptr);
}

TEST_F(BattleTab, ListsItsTabsInOrderWithBattleSelectedAndTheClosedOnesDimmed) {
    OpenMenu();
    // Pairs compare by their first member, so sorting by the x of the centre puts the names in
    // order from left to right.
    std::vector<std::pair<float, std::string>> shown;
    for (const Look::Button& button : See().buttons)
        if (button.name.starts_with("Tab_"))
            shown.emplace_back(button.rect.Centre().x, button.name);
    std::ranges::sort(shown);
    std::vector<std::string> order;
    for (auto& [x, name] : shown)
        order.push_back(name);
    EXPECT_THAT(order, ElementsAre("Tab_Soon", "Tab_Cards", "Tab_Battle", "Tab_Rank", "Tab_Events"));

    const auto tab = [&](const char* name) -> const MenuOne& {
        return session.Game().Scene().FindObject(name)->Get<MenuOne>();
    };
    for (const auto& [name, isOpen] : {std::pair{"Tab_Soon", false},
                                       {"Tab_Cards", true},
                                       {"Tab_Battle", true},
                                       {"Tab_Rank", false},
                                       {"Tab_Events", false}}) {
        SCOPED_TRACE(name);
        const float alpha = isOpen ? 1 : 0.3f;
        EXPECT_FLOAT_EQ(tab(name).icon->color.a, alpha);
        EXPECT_FLOAT_EQ(tab(name).tmpText->color.a, alpha);
    }
    EXPECT_FLOAT_EQ(tab("Tab_Battle").tmpText->FontSize(), 18);
    EXPECT_FLOAT_EQ(tab("Tab_Cards").tmpText->FontSize(), 10);

    TapButton("Tab_Cards");
    session.Wait(0.5);
    EXPECT_FLOAT_EQ(tab("Tab_Cards").tmpText->FontSize(), 18);
    EXPECT_FLOAT_EQ(tab("Tab_Battle").tmpText->FontSize(), 10);
    EXPECT_FLOAT_EQ(tab("Tab_Cards").bg_red->color.a, 1);
    EXPECT_FLOAT_EQ(tab("Tab_Battle").bg_red->color.a, 0);
}

TEST_F(BattleTab, BadgesTheCardsTabWhileAnUpgradeIsAffordable) {
    OpenMenu();
    auto& adapter = Service<IMetaAdapterMM>();
    const SceneObject& badge = *session.Game().Scene().FindObject("Tab_Cards")->Get<MenuOne>().gob_cirkl;
    for (const CardMetaTable& card : adapter.Get_list_CardMetaTable()) {
        SCOPED_TRACE(card.title);
        // A reference into the card's own record, so the assignments below change the progress
        // that the badge is worked out from.
        int& points = adapter.Get_CardMetaSave(card.typeCardMeta)->upgradePoints;
        points = PointsForNextLevel(card);
        Set(META_Gem, card.GetPrice_lvlCard() - 1);
        EXPECT_FALSE(badge.IsActive());
        Set(META_Gem, card.GetPrice_lvlCard());
        EXPECT_EQ(badge.IsActive(), card.isOpenCard && card.isCanProkachka);
        // One point short is enough to put the badge out. It also keeps this card from lighting it
        // while the next ones are tried with other numbers of gems.
        --points;
        adapter.Save();
        EXPECT_FALSE(badge.IsActive());
    }
}

TEST_F(BattleTab, ExperienceRunsToItsNewLevelAndMark) {
    struct Case {
        int from;
        int to;
        bool passesSomething;
        const char* level;
        const char* percent;
        /// 0 for none.
        float mark;
    };
    OpenMenu();
    auto& bar = First<ExperienceCC>();
    // A level is 100 points: 105 is Lvl 2 at 5%, and 400 is already Lvl 5 at 0%. Something can be
    // passed within a level as well, as from 30 to 50, while 41 to 59 passes nothing.
    for (const Case& each :
         {Case{30, 50, true, "Lvl 1", "50%", 0.6f}, Case{41, 59, false, "Lvl 1", "59%", 0.6f},
          Case{85, 105, true, "Lvl 2", "5%", 0.2f}, Case{180, 199, false, "Lvl 2", "99%", 0},
          Case{390, 400, true, "Lvl 5", "0%", 0}}) {
        SCOPED_TRACE(each.to);
        Set(META_Experience, each.to);
        EXPECT_EQ(bar.UpdateExperience(1, each.from), each.passesSomething);
        session.Wait(1.1);
        EXPECT_EQ(bar.text_lvlExperience->GetText(), each.level);
        EXPECT_EQ(bar.text_begunok->GetText(), each.percent);
        EXPECT_EQ(bar.gob_begunok->IsActive(), each.to % 100 != 0);
        EXPECT_FLOAT_EQ(bar.newCardSlider->Object().IsActive() ? bar.newCardSlider->Value() : 0, each.mark);
    }
}

TEST_F(BattleTab, AllocatesNothingAtRest) {
    GivenMatch(1, Outcome::Won);
    OpenMenu();
    Settle();
    session.Wait(5);
    // Made after the menu has settled and run for five seconds, so that loading and the windows of
    // the won match are not counted.
    const AllocationCounter counter;
    session.Wait(3);
    EXPECT_EQ(counter.Count(), 0);
}

// Runs the same test once for each screen size, with the helpers of BattleTab.
class BattleTabOnScreen : public BattleTab, public testing::WithParamInterface<Vector2Int> {};

TEST_P(BattleTabOnScreen, KeepsItsControlsWithinReach) {
    session.platform.screenSize = GetParam();
    GivenAPaidArena(110);
    Given([&] {
        ArenaRecord(2).countCurrentCup = Arena(2).countCup_win;
        Set(COMBAT_CupMy, 90);
        Set(META_Experience, 130);
        Service<ChestSlotSaver>().Get_ChestSlotSave(1).AddChest(2);
        // Given saves the store and the arenas but not the chest slots, so they are saved here.
        Service<ChestSlotSaver>().Save(false);
    });
    OpenMenu();
    session.Wait(1.4);
    Shot(fmt::format("menu_{}x{}", GetParam().x, GetParam().y));

    const Look look = See();
    for (const char* name : {"Battle", "PreviousArena", "NextArena", "Tab_Soon", "Tab_Events", "ChestSlot_4"})
        EXPECT_NE(look.FindButton(name), nullptr) << name;
}

// The shapes are 9:16, the taller 9:20 and the wider 3:4.
INSTANTIATE_TEST_SUITE_P(Sizes, BattleTabOnScreen,
                         testing::Values(Vector2Int(540, 960), Vector2Int(720, 1600), Vector2Int(768, 1024)));

} // namespace
} // namespace cog
