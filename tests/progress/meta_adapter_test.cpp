/*
 * Raises card levels and upgrade points and checks how they are saved, shown as statistic rows and
 * priced. The first two tests boot the game on its tables and go through the adapter; the price
 * test builds a card by itself and needs no engine.
 */
#include "engine/storage/preferences.h"
#include "progress/adapter/meta_adapter_mm.h"
#include "progress/progress_test.h"
#include "progress/tables/game_tables.h"

namespace cog {
namespace {

using enum TypeCardMeta;
using testing::ElementsAre;

class MetaAdapterTest : public ProgressTest {
protected:
    MetaAdapterTest() { BootWithProgress(); }

    IMetaAdapterMM& Adapter() { return Service<IMetaAdapterMM>(); }

    std::vector<std::string> Rows(TypeCardMeta card) {
        std::vector<std::string> rows;
        for (const StatAdapter& row : Adapter().Get_List_StatAdapter(card))
            rows.push_back(row.nameStat + " " + row.textStat +
                           (row.isPlus ? fmt::format(" ({})", row.veluePlus) : ""));
        return rows;
    }
};

TEST_F(MetaAdapterTest, PointsAndLevelsAreKeptInSeparateFiles) {
    EXPECT_EQ(Adapter().Get_list_CardMetaSave().size(), 26u);
    EXPECT_EQ(Adapter().Get_CardMetaSave(not_), nullptr);
    const CardMetaTable* face = Adapter().Get_CardMetaTable(Res_Tree);
    Adapter().Get_CardMetaSave(Res_Tree)->upgradePoints = 14;
    Adapter().PlusLevel(Res_Tree);
    Adapter().PlusLevel(TypeCardMeta(999));
    Adapter().Save();
    EXPECT_EQ(face->lvlCard, 2);
    EXPECT_THAT(
        *platform.Files().Read(dataFolder.Path() / "CardMetaSave.bin"),
        testing::AllOf(testing::HasSubstr("[[META.CardMetaSave, "), testing::HasSubstr("META.TypeCardMeta")));

    BootWithProgress();
    EXPECT_EQ(Adapter().Get_CardMetaSave(Res_Tree)->upgradePoints, 14);
    // With this version stored, the next start gives up the saved points, while the level, which
    // comes from another file, is still 2.
    engine->Get<Preferences>().SetInt("VERSION_CardMetaSave", 70);
    BootWithProgress();
    EXPECT_EQ(Adapter().Get_CardMetaSave(Res_Tree)->upgradePoints, 0);
    EXPECT_EQ(Adapter().Get_CardMetaTable(Res_Tree)->lvlCard, 2);
}

TEST_F(MetaAdapterTest, StatisticsFollowTheTablesAndTheLevel) {
    // Fixed values replace the shipped balance here, so the numbers expected below do not move
    // when the game is tuned.
    for (UnitTable& unit : Service<UnitSaver>().xxxTableS)
        unit = {.typeUnit = unit.typeUnit, .isLineTower = unit.isLineTower};
    for (CellTable& cell : Service<CellSaver>().xxxTableS) {
        cell.maxCountPlus = 10;
        cell.plus_typeResS.resize(2);
    }
    for (const TypeCardMeta card : {Unit_Sword, Unit_Sword, Res_Tree})
        Adapter().PlusLevel(card);

    // The range lies a tenth either side of the value, without its fraction: 36 gives 32.4 and
    // 39.6, shown as 32 - 39. Both units hold the same defaults, so 36 against the tower's 30 is
    // what two added levels bring.
    EXPECT_THAT(Rows(Unit_Sword),
                ElementsAre("Damage: 32 - 39 (36)", "Health: 108 - 132 (120)", "Attack Speed: 0.5 / s",
                            "Critical Hit: 2.0 % (2)", "Party Size: 3-5 units"));
    EXPECT_THAT(Rows(Tower_1), ElementsAre("Damage: 27 - 33 (30)", "Attack Speed: 0.5 / s",
                                           "Critical Hit: 0.0 % (0)", "Party Size: 3-5 towers"));
    EXPECT_THAT(Rows(Res_Tree), ElementsAre("Max Resources: 11 (11)", "Gather Rate: 2 per pass."));
    EXPECT_THAT(Rows(Sea_Fish), ElementsAre("Max Resources: Infinite", "Gather Rate: 2 per pass."));
    EXPECT_THAT(Rows(Build_Turbine), ElementsAre("Boost Count: 10 (10)"));
    EXPECT_THAT(Rows(Sea_Beacon), ElementsAre());
    EXPECT_THAT(Rows(TypeCardMeta(999)), ElementsAre());
}

TEST(CardMetaTable, EachLevelCostsMore) {
    std::vector<int> prices;
    // The price climbs from 5 at level 1 to 310 at level 10. Level 0 lies outside that climb with
    // 50, and level 1000 ends at INT_MAX instead of overflowing.
    for (const int level : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1000})
        prices.push_back(CardMetaTable(Res_Tree, {.lvlCard = level}).GetPrice_lvlCard());
    EXPECT_THAT(prices, ElementsAre(50, 5, 25, 50, 77, 107, 141, 177, 217, 262, 310, INT_MAX));
}

} // namespace
} // namespace cog
