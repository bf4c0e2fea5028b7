/*
 * Changes the state of resources, arenas, leagues and chests and checks the rules kept on the way
 * to disk and back. The fixture itself listens for chest notices, and its file system records how
 * durable a write was asked to be. Booting again on the same folder shows what was saved.
 */
#include "progress/progress_test.h"
#include "progress/tables/game_tables.h"
#include "support/allocation_counter.h"
#include "support/faulty_files.h"

namespace cog {
namespace {

class SaversTest : public ProgressTest, public IOnChangeChestSlot {
protected:
    SaversTest() { BootWithProgress(); }

    void Do(IOnChangeChestSlot::Tag, bool isAnim) override { notices.push_back(isAnim); }

    std::vector<bool> notices;
    FaultyFiles files;
};

TEST_F(SaversTest, CountsAreSavedQuicklyButAnUnlockWaitsForTheDisk) {
    platform.files = &files;
    BootWithProgress();
    auto& saver = Service<ResSaver>();
    saver.ResetOnlyCount();
    ResSave& coins = saver.Get_ResSave(TypeRes::Res_Coin);

    coins.countRes = 7;
    const AllocationCounter allocations;
    saver.Save();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(files.lastDurability, Durability::Quick);

    coins.isOpenRes = true;
    saver.Save();
    EXPECT_EQ(files.lastDurability, Durability::Durable);

    // Clears the counts but not what is open: after the restart the saved 7 coins are 0 and the
    // coin is still unlocked.
    saver.ResetOnlyCount();
    BootWithProgress();
    const ResSave& loaded = Service<ResSaver>().Get_ResSave(TypeRes::Res_Coin);
    EXPECT_TRUE(loaded.isOpenRes && loaded.countRes == 0);
}

TEST_F(SaversTest, OnlyPlayingAheadCostsAFee) {
    auto& arenas = Service<ArenaSaver>();
    arenas.Get_ArenaSave(1).isComplete = true;
    arenas.Get_ArenaSave(4).isComplete = true;
    // With 1 and 4 complete, 2 is next in turn and free, 3 would skip it and costs gems, and 4 is
    // free as it was finished before.
    EXPECT_EQ(arenas.Get_Enter_Gem(2), 0);
    EXPECT_GT(arenas.Get_Enter_Gem(3), 0);
    EXPECT_EQ(arenas.Get_Enter_Gem(4), 0);

    for (ArenaSave& arena : arenas.Get_ArenaSaveS())
        arena.isComplete = true;
    EXPECT_EQ(arenas.Get_numberArena_FIRST(), 1);
}

TEST_F(SaversTest, ALeagueEndsJustBelowItsCups) {
    const auto& leagues = Service<LigaSaver>();
    const int limit = leagues.Get_LigaTable(2).maxCup;
    EXPECT_EQ(leagues.Get_LigaTable_fromCup(limit - 1).lvlLiga, 2);
    EXPECT_EQ(leagues.Get_LigaTable_fromCup(limit).lvlLiga, 3);
    EXPECT_EQ(leagues.Get_LigaTable_fromCup(INT_MAX).lvlLiga, 16);
}

TEST_F(SaversTest, AChestGoesThroughItsStatusesInOrderAndAcrossARestart) {
    // Looked up on each call, because the restart below destroys the services of the first engine.
    const auto slots = [&]() -> ChestSlotSaver& { return Service<ChestSlotSaver>(); };
    const auto slot = [&]() -> ChestSlotSave& { return slots().Get_ChestSlotSave(2); };
    ObserverHandle handle;
    slots().OnChangeChestSlot.Add(handle, *this);

    slot().AddChest(3);
    slot().Set_needOpen();
    EXPECT_TRUE(slot().Holds(StatusChest::closed));
    slot().StartProcessOpen();
    const std::int64_t started = platform.UtcTicks();
    platform.AdvanceUtc(60);
    // A second start must not reset the clock, and AddChest must not replace a chest: after the
    // restart the slot still has the first time and level 3.
    slot().StartProcessOpen();
    for (ChestSlotSave& any : slots().Get_ChestSlotSaveS())
        any.AddChest(9);
    slots().Save();
    // The plain save gives no notice; this one gives one, with true.
    slots().Save(true);
    EXPECT_THAT(notices, testing::ElementsAre(true));

    BootWithProgress();
    EXPECT_EQ(slot().have_lvlChest, 3);
    EXPECT_EQ(slot().have_timeStartOpen, started);
    EXPECT_TRUE(slots().IS_processOpen() && !slots().IS_haveEmptyPlace());
    slot().Set_needOpen();
    EXPECT_TRUE(slot().Holds(StatusChest::needOpen) && !slots().IS_processOpen());
    slot().Set_empty();
    EXPECT_EQ(slot().have_lvlChest, -1);
    EXPECT_TRUE(slots().IS_haveEmptyPlace());
}

} // namespace
} // namespace cog
