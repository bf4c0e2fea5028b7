/*
 * Checks what a cell does with cards and with passes of work: which cards it takes, what it pays,
 * when its stock runs out, how camps grow units, and what survives a change of kind. Most tests
 * make a cell with Put and call DoWork directly, which stands in for the dial's arrow, so no game
 * time passes. Time is run only where a yield has to fly to its counter or where a building acts
 * on its own clock.
 */
#include "engine/core/enum_names.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/text.h"
#include "match/board/build_phase_test.h"

namespace cog {
namespace {

using enum TypeCell;
using Card = TypeCard;

class CellBehaviourTest : public BuildPhaseTest {
protected:
    // A count of zero or less does nothing.
    static void Work(CellOne& cell, int passes) {
        while (passes-- > 0)
            cell.DoWork();
    }

    /// The passes after which a new cell of this kind is something else.
    int Lifetime(TypeCell kind, bool isMy = true) {
        CellOne& cell = Put(kind, {2, 2}, isMy);
        int passes = 0;
        // Gives up after endless passes, so a result equal to endless means that the cell still
        // had its kind by then. A stock of 300 or more could not be told from one that lasts for
        // ever.
        for (; cell.typeCell == kind && passes < endless; ++passes)
            cell.DoWork();
        return passes;
    }

    static constexpr int endless = 300;
};

TEST_F(CellBehaviourTest, EachKindTakesItsOwnCardsAndNoOthers) {
    // What each accepted card leaves the cell as.
    const std::map<TypeCell, std::map<Card, TypeCell>> outcomes{
        {Lock, {{Card::Do_Expand, Empty_Grass}, {Card::Sea, Sea}}},
        {Empty_Grass,
         {{Card::Build_Turbine, Build_Turbine},
          {Card::Build_FortuneWheel, Build_FortuneWheel},
          {Card::Res_Tree, Res_Tree},
          {Card::Res_Sawmill, Res_Sawmill},
          {Card::Res_Wheat, Res_Wheat},
          {Card::Res_Mill, Res_Mill},
          {Card::Res_Steel, Res_Steel},
          {Card::Unit_Sword, Unit_Sword},
          {Card::Unit_Archer, Unit_Archer},
          {Card::Unit_Shield, Unit_Shield},
          {Card::Tower_1, Tower_1}}},
        {Sea, {{Card::Sea_Beacon, Sea_Beacon}, {Card::Sea_Fish, Sea_Fish}, {Card::Sea_Mine, Sea_Mine}}},
        {Res_Tree, {{Card::Res_Tree_2, Res_Tree_2}, {Card::Res_Tree_3, Res_Tree_3}}},
        {Res_Tree_2, {}},
        {Res_Wheat, {{Card::Res_Wheat_2, Res_Wheat_2}}},
        {Build_Turbine, {}},
        {Unit_Archer, {{Card::Unit_Archer, Unit_Archer}, {Card::UnitUpgrade_Steel, Unit_Archer_Steel}}},
        {Tower_Steel, {{Card::Tower_1, Tower_Steel}, {Card::UnitUpgrade_Mag, Tower_Mag}}},
        {Unit_Shield_Mag, {{Card::Unit_Shield, Unit_Shield_Mag}}},
    };
    // Each entry is taken as a copy, because the dynamite is added to it and the outcomes
    // themselves are const.
    for (auto [kind, accepted] : outcomes) {
        // Dynamite turns each of these kinds into a locked cell, and a cell that is locked already
        // refuses it.
        if (kind != Lock)
            accepted[Card::Do_Dynamite] = Lock;
        for (const Card card : EnumValues<Card>()) {
            SCOPED_TRACE(fmt::format("{} on {}", EnumName(card), EnumName(kind)));
            // A fresh cell for every card, since the card before may have changed the kind.
            CellOne& cell = Put(kind);
            EXPECT_EQ(cell.isCanUseCard(card), accepted.contains(card));
            // The card is used even when it was refused, to check that a refused card leaves the
            // kind alone.
            cell.UseCard(card);
            EXPECT_EQ(cell.typeCell, accepted.contains(card) ? accepted[card] : kind);
        }
        EXPECT_THROW(Put(kind).isCanUseCard(Card::not_), std::out_of_range);
    }
}

TEST_F(CellBehaviourTest, AFieldPaysThePlayerOnArrivalAndTheOpponentAtOnce) {
    SetPurse(0);
    const float before = Service<EnemyMM>().CountRes(TypeRes::Res_Wood);
    Put(Res_Tree).DoWork();
    Put(Res_Tree, {2, 2}, false).DoWork();
    EXPECT_GT(Service<EnemyMM>().CountRes(TypeRes::Res_Wood), before);
    // The player's wood is still on its way to the counter, while the opponent's count rose within
    // the call.
    EXPECT_EQ(Purse(TypeRes::Res_Wood), 0);

    // What is in flight arrives though its field is gone.
    Cell({2, 2}).UseCard(Card::Do_Dynamite);
    session.Wait(flightSeconds);
    EXPECT_EQ(Purse(TypeRes::Res_Wood), 1);
    EXPECT_EQ(Purse(TypeRes::Res_Coin), 10);
}

TEST_F(CellBehaviourTest, StocksRunOutWhateverStoodThereBefore) {
    for (const bool isMy : {true, false}) {
        // Every Lifetime call reuses the cell at {2, 2}, so each kind starts where another one has
        // just been worked, up to 300 passes. A count carried over would shorten or lengthen the
        // next result.
        EXPECT_EQ(Lifetime(Sea_Fish, isMy), endless);
        EXPECT_EQ(Lifetime(Res_Tree, isMy), Table(Res_Tree).maxCountPlus);
        EXPECT_EQ(Cell({2, 2}, isMy).typeCell, Empty_Grass);
        EXPECT_EQ(Lifetime(Sea_Mine, isMy), Table(Sea_Mine).maxCountPlus);
        EXPECT_EQ(Cell({2, 2}, isMy).typeCell, Sea);
        EXPECT_EQ(Lifetime(Sea_Beacon, isMy), endless);
        EXPECT_EQ(Lifetime(Build_Turbine, isMy), Table(Build_Turbine).maxCountPlus);
    }
}

TEST_F(CellBehaviourTest, TenCardLevelsDoubleAStock) {
    // Level 11 is ten levels above the first, and those ten together add the table's whole stock
    // once more. The level is set before Lifetime makes the cell.
    Service<CellSaver>().Get_CellSave(Res_Wheat).lvlCell = 11;
    EXPECT_EQ(Lifetime(Res_Wheat), 2 * Table(Res_Wheat).maxCountPlus);
}

TEST_F(CellBehaviourTest, ACampGrowsAUnitInFourPassesOrTwoInTheTutorialUntilItIsFull) {
    for (const bool isMy : {true, false}) {
        for (const auto& [isTutorial, passes] : {std::pair{false, 4}, {true, 2}}) {
            Service<GameSettingMM>().isTutorial = isTutorial;
            CellOne& camp = Put(Unit_Sword, {2, 2}, isMy);
            // One pass short of a unit: after 3 passes of 4 the camp is still empty, and the next
            // pass fills the first place.
            Work(camp, passes - 1);
            EXPECT_EQ(camp.countUnitCurent, 0);
            Work(camp, 1);
            EXPECT_EQ(camp.countUnitCurent, 1);
            // Far more passes than the camp has room for, so the count must stop at the table's
            // maximum.
            Work(camp, 100);
            EXPECT_EQ(camp.countUnitCurent, Table(Unit_Sword).maxCountPlus);
        }
    }
    EXPECT_TRUE(Shows("+1"));
}

TEST_F(CellBehaviourTest, LevelsStopAtTheLastAndSurviveAnUpgradeThatMustBeOpen) {
    const CellTable& table = Table(Unit_Sword);
    // Each level above the first adds one place, which makes maxLvl - 1 more than the table gives.
    const int capacity = table.maxCountPlus + table.maxLvl - 1;
    CellOne& camp = Put(Unit_Sword);
    // Eight passes at four a unit make the 2 that the label must still show after the upgrade.
    Work(camp, 8);
    // Reaching the last level from the first takes maxLvl - 1 cards, so the last three have no
    // level left to give.
    for (int i = 0; i < table.maxLvl + 2; ++i)
        camp.UseCard(Card::Unit_Sword);

    // A reference into the save, so setting it takes effect for the next check on the same camp.
    bool& isOpen = Service<CellSaver>().Get_CellSave(Unit_Sword_Steel).isOpenCell;
    isOpen = false;
    EXPECT_FALSE(camp.isCanUseCard(Card::UnitUpgrade_Steel));
    isOpen = true;
    camp.UseCard(Card::UnitUpgrade_Steel);
    EXPECT_EQ(camp.typeCell, Unit_Sword_Steel);
    EXPECT_EQ(camp.lvl, table.maxLvl);
    EXPECT_EQ(camp.text_info->GetText(), fmt::format("2/{}", capacity));
}

TEST_F(CellBehaviourTest, ANewKindShowsNothingOfTheOldOne) {
    for (const TypeCell old : {Unit_Sword, Sea_Beacon, Build_FortuneWheel}) {
        CellOne& cell = Put(old);
        Work(cell, 100);
        ASSERT_TRUE(cell.iconBlack_SpriteRenderer->IsRunning());
        // The same cell goes from the old kind to locked, to grass and to a tree by cards alone,
        // as it would in play.
        cell.UseCard(Card::Do_Dynamite);
        cell.UseCard(Card::Do_Expand);
        cell.UseCard(Card::Res_Tree);
        EXPECT_FALSE(cell.iconBlack_SpriteRenderer->IsRunning());
        EXPECT_EQ(cell.text_info->color, colors::white);
    }
}

TEST_F(CellBehaviourTest, BeaconsAndWheelsActEveryFiveSecondsOfABuildPhase) {
    const auto total = [this] {
        int sum = 0;
        for (const TypeRes resource : allResources)
            sum += Purse(resource);
        return sum;
    };
    Fill(Res_Tree);
    Put(Sea_Beacon, {1, 1});
    Put(Build_FortuneWheel, {4, 4});
    SetPurse(0);

    // Time outside the build phase must not count towards the five seconds, or the yields would be
    // in the purse too early.
    Service<GameSettingMM>().isHod_Build = false;
    session.Wait(10);
    Service<GameSettingMM>().isHod_Build = true;
    // The buildings act at 5 seconds, but their yields are still in flight at 5.5 and have arrived
    // by 6.5.
    session.Wait(5.5);
    EXPECT_EQ(total(), 0);
    session.Wait(1);
    // Eight for the trees around the beacon, one for the wheel, which stands outside the beacon's
    // reach.
    EXPECT_EQ(total(), 8 + 1);
}

} // namespace
} // namespace cog
