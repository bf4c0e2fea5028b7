/*
 * Tests how the computer opponent chooses cards, pays for them, finds cells and places its dial.
 * The helpers set up its side of the board and its resources directly, after which a test calls a
 * single decision such as TryPlay, Get_CardTable or BestBlock. Choices that involve chance are
 * repeated and judged by their frequency. Only the last test lets the opponent act on its own as
 * time passes.
 */
#include "foundation/store/data_main_manager.h"
#include "match/army/fight_test.h"
#include "match/dial/krug_enemy.h"

#include <set>

namespace cog {
namespace {

class OpponentTest : public FightTest {
protected:
    EnemyMM& Opponent() { return Service<EnemyMM>(); }
    const CardTable& Card(TypeCard kind) { return Service<CardSaver>().Get_CardTable(kind); }
    // The false selects the opponent's side, as it does in the other board calls here.
    CellOne& Give(TypeCell kind, Vector2Int index) { return Put(kind, index, false); }
    void Set(DataMainPeremen key, DataValue value) {
        Service<IDataMainManager>().SetDataMain(key, value, false);
    }

    void Fund(float amount) {
        EnemyMM& opponent = Opponent();
        opponent.Res_Coin = opponent.Red_Food = opponent.Res_Wood = opponent.Res_Steel = opponent.Res_Gem =
            amount;
    }

    /// A board of grass on which no cell is reserved.
    void ClearBoard() {
        Fill(TypeCell::Empty_Grass, false);
        Opponent().lsitCellOne_OnlyforRes.clear();
    }

    // The snapshot holds the level beside the type, so a card that merely upgrades a cell also
    // counts as a change.
    std::vector<std::pair<TypeCell, int>> Board() {
        std::vector<std::pair<TypeCell, int>> cells;
        for (const CellOne* cell : Boards().Board(false).cellOneS)
            cells.emplace_back(cell->typeCell, cell->lvl);
        return cells;
    }

    /// In how many of a thousand tries this comes true, in percent.
    static double Percent(const std::function<bool()>& attempt) {
        int count = 0;
        for (int i = 0; i < 1000; ++i)
            count += attempt();
        // A thousand tries divided by ten give percent with one decimal: 204 hits become 20.4.
        return count / 10.0;
    }
};

TEST_F(OpponentTest, PlaysAndPaysForEveryCard) {
    for (const CardTable& card : Service<CardSaver>().Get_CardTableALL()) {
        SCOPED_TRACE(EnumName(card.typeCard));
        ClearBoard();
        LayOutGroundForEveryCard(false);
        // Board and price are recorded after the ground is laid out and before the card is played,
        // so the differences come from TryPlay alone.
        const auto before = Board();
        const float expandPrice = Opponent().Price_Coin_Expand;
        Fund(1000);

        ASSERT_TRUE(Opponent().TryPlay(card));
        EXPECT_NE(Board(), before);
        // An expanding card leaves the wood at 1000 and raises the coin price of the next
        // expansion by 2. Other cards take their wood price and leave that coin price as it was.
        EXPECT_EQ(Opponent().Res_Wood, card.isExpand ? 1000 : 1000 - card.price_wood);
        EXPECT_EQ(Opponent().Price_Coin_Expand, expandPrice + (card.isExpand ? 2 : 0));
    }
}

TEST_F(OpponentTest, ComesToWantEveryCard) {
    ClearBoard();
    Fill(TypeCell::Lock);
    for (int x = 0; x < 3; ++x) {
        Give(TypeCell::Res_Tree, {x, 0});
        Give(TypeCell::Res_Wheat, {x, 1});
    }
    Fund(1000);
    std::set<TypeCard> wanted;
    // The choice is random, so many draws are needed before the rare cards turn up. The set keeps
    // one entry per kind, and its size is compared with the whole card table.
    for (int choice = 0; choice < 20000; ++choice)
        wanted.insert(Opponent().Get_CardTable().typeCard);
    EXPECT_EQ(wanted.size(), Service<CardSaver>().Get_CardTableALL().size());
}

TEST_F(OpponentTest, BuysATowerWithHalfTheWoodAndPaysNothingWithoutAPlace) {
    const CardTable& tower = Card(TypeCard::Tower_1);
    Fill(TypeCell::Lock, false);
    // Half the price is enough to buy. With a price of 10 the wood goes from 5 to -5, which also
    // shows that the refused attempt on the locked board took nothing.
    Opponent().Res_Wood = tower.price_wood / 2.0f;
    EXPECT_FALSE(Opponent().TryPlay(tower));

    ClearBoard();
    EXPECT_TRUE(Opponent().TryPlay(tower));
    EXPECT_EQ(Opponent().Res_Wood, -tower.price_wood / 2.0f);
    // Grass is left on the board, so this refusal comes from the wood, which is now below zero.
    EXPECT_FALSE(Opponent().TryPlay(tower));
}

TEST_F(OpponentTest, IncomeFollowsTheDifficulty) {
    Set(DataMainPeremen::Difficult_kofIncomeGold_enemy, 1.5f);
    Opponent().PlusRes(TypeRes::Res_Steel, 10);
    // Ten units at a factor of 1.5 arrive as 15.
    EXPECT_EQ(Opponent().CountRes(TypeRes::Res_Steel), 15);
    EXPECT_THROW(Opponent().PlusRes(TypeRes::not_, 1), std::out_of_range);
}

TEST_F(OpponentTest, WantsLandWhenBehindAndAnArmyWhenLosing) {
    Fund(1000);
    Fill(TypeCell::Empty_Grass);
    // The opponent's own board is locked, so all of the thousand choices must open land.
    Fill(TypeCell::Lock, false);
    EXPECT_EQ(Percent([&] { return Opponent().Get_CardTable().isExpand; }), 100);

    ClearBoard();
    EXPECT_FALSE(Opponent().IsNeed_Do_Expand());
    // Each pair holds how many lives the opponent is behind and the expected share of battle
    // cards. At 3 the player gets 4 lives and the opponent 1. At -1 it is 1 against 2, and the
    // share stays at 20, so being ahead does not lower it.
    for (const auto& [behind, chance] : {std::pair{-1, 20}, {0, 20}, {2, 40}, {3, 60}}) {
        Set(DataMainPeremen::COMBAT_LifeMy, 1 + std::max(behind, 0));
        Set(DataMainPeremen::COMBAT_LifeEnemy, 1 + std::max(-behind, 0));
        // The share of a thousand random choices scatters, hence the margin of 5 points.
        EXPECT_NEAR(Percent([&] { return Opponent().Get_CardTable().isForBattle; }), chance, 5);
    }

    Fund(0);
    // Without resources the opponent starts with a tree, and once it has one it turns to wheat.
    EXPECT_EQ(Opponent().Get_CardTable().typeCard, TypeCard::Res_Tree);
    Give(TypeCell::Res_Tree, {0, 0});
    EXPECT_EQ(Opponent().Get_CardTable().typeCard, TypeCard::Res_Wheat);
}

TEST_F(OpponentTest, GoesOnWithoutBattleCards) {
    for (CardSave& card : Service<CardSaver>().Get_CardSaveS())
        card.isOpenCard = !Card(card.typeCard).isForBattle;
    // Init has to follow the change to the open cards, so that the opponent works with the new
    // selection.
    Opponent().Init();
    Fund(1000);
    EXPECT_EQ(Percent([&] { return Opponent().Get_CardTable().isForBattle; }), 0);
}

TEST_F(OpponentTest, KeepsTheReservedCellsForFields) {
    ClearBoard();
    CellOne* reserved = &Cell({0, 0}, false);
    Opponent().lsitCellOne_OnlyforRes = {reserved};
    // A field goes to the reserved cell in about four of five tries, although the rest of the
    // board is free grass. A unit must not take it even once.
    EXPECT_NEAR(Percent([&] { return Opponent().FindCellOne(Card(TypeCard::Res_Tree)) == reserved; }), 79, 5);
    EXPECT_EQ(Percent([&] { return Opponent().FindCellOne(Card(TypeCard::Unit_Sword)) == reserved; }), 0);
}

TEST_F(OpponentTest, TheDialLeavesFieldsForCampsAsTimeRunsOut) {
    ClearBoard();
    // Field and camp lie in opposite corners, so the chosen block shows which of the two won.
    const CellOne& field = Give(TypeCell::Res_Tree, {0, 0});
    const CellOne& camp = Give(TypeCell::Unit_Sword, {4, 4});
    Opponent().Res_Wood = 30;
    const auto choiceAt = [&](float elapsed) -> CellGroupPoint& {
        Service<TimeMM>().MAIN_KOF01 = elapsed;
        return Opponent().BestBlock();
    };

    // With no current block there is nothing to stay on, and the camp wins at half time already.
    First<KrugEnemy>().current_CellGroupPoint = nullptr;
    EXPECT_TRUE(choiceAt(0.5f).Contains(camp));
    // The dial is now put on the block chosen at time 0, and from here on a new block has to beat
    // the current one clearly. At 0.75 the dial stays with the field, at 0.85 the gain is large
    // enough to move.
    First<KrugEnemy>().Set_cellGroupPoint(choiceAt(0));
    EXPECT_TRUE(choiceAt(0.75f).Contains(field)) << "0.75 against 0.125 is not worth moving for";
    EXPECT_TRUE(choiceAt(0.85f).Contains(camp));
}

TEST_F(OpponentTest, BuildsOnlyWhileItIsStartedAndGetsAGiftInTheTutorial) {
    Service<GameSettingMM>().isTutorial = true;
    Fund(100);
    const auto before = Board();
    Opponent().ProcessGame_start();
    // Starting in the tutorial adds 30 food to the 100 it was given.
    EXPECT_EQ(Opponent().Red_Food, 130);
    EXPECT_TRUE(session.WaitUntil([&] { return Board() != before; }, 30));

    Opponent().ProcessGame_stop();
    // The snapshot is taken after the stop, so anything built before it does not count against the
    // twenty idle seconds.
    const auto atStop = Board();
    session.Wait(20);
    EXPECT_EQ(Board(), atStop);
}

} // namespace
} // namespace cog
