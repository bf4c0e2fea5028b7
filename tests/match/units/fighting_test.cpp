/*
 * Tests combat from single attacks up to battles of 125 against 125. Deploy puts the armies on the
 * field, after which a test either calls an attack directly and waits for the hit to land, or
 * starts the whole battle and watches health, positions and pooled objects. Damage and pauses vary
 * by chance, so they are checked within a fifth. The last fixture test counts heap allocations per
 * frame.
 */
#include "engine/graphics/sprite_renderer.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/store/data_main_manager.h"
#include "match/army/fight_test.h"
#include "match/units/attack_mm.h"
#include "match/units/hod_unit.h"
#include "scenes/battle/stage.h"
#include "support/allocation_counter.h"

namespace cog {
namespace {

using enum TypeUnit;

class FightingTest : public FightTest {
protected:
    AttackMM& Attacks() { return Service<AttackMM>(); }

    /// The pooled objects that are out on loan.
    auto CountLent() {
        // An active child of the pool manager counts as lent, so zero means that everything has
        // been given back.
        return std::ranges::count_if(First<PoolManager>().Object().Children(), &SceneObject::IsActive);
    }

    bool IsEveryoneOnStage() {
        const auto isOnStage = [](const UnitOne* unit) {
            // The stage is centred on the origin, so both coordinates must stay below half its
            // size.
            return glm::all(
                glm::lessThan(glm::abs(unit->Get_pos2()), Vector2(stage::width, stage::height) / 2.0f));
        };
        return std::ranges::all_of(Armies().listMy_all, isOnStage) &&
               std::ranges::all_of(Armies().listEnemy_all, isOnStage);
    }

    // Both values are raised, because health_future decides whether archers still consider the
    // unit worth an arrow.
    static void MakeImmortal(UnitOne& unit) { unit.health = unit.health_future = 1e6f; }

    /// Expects a hit of `factor` times the attacker's damage, give or take a fifth.
    void ExpectDamage(float (AttackMM::*attack)(UnitOne&, UnitOne&), UnitOne& from, UnitOne& to,
                      float factor) {
        // With this much health no hit kills, and the loss can be read as damage. It is reset on
        // each call, so earlier hits do not add up.
        to.health = to.health_future = 10000;
        // The attack returns the pause until the next one, which may differ from betweenHit by a
        // fifth.
        const float pause = (Attacks().*attack)(from, to);
        EXPECT_NEAR(pause / from.betweenHit, 1, 0.2001f);
        // The hit lands some time after the call, for example when an arrow arrives.
        session.Wait(1.2);
        // Dividing by damage and factor brings the result to about 1. With damage 10 and factor
        // 1.5, a loss between 12 and 18 passes.
        EXPECT_NEAR((10000 - to.health) / from.damage / factor, 1, 0.2001f) << EnumName(from.typeUnit);
    }
};

TEST_F(FightingTest, EveryTypeKillsForEitherSide) {
    for (const TypeUnit type : EveryType())
        for (const bool isMy : {true, false}) {
            SCOPED_TRACE(EnumName(type));
            // The opposing unit is an archer on either side, so each type is tried once as the
            // player's and once as the enemy's.
            Deploy({isMy ? type : Unit_Archer}, {isMy ? Unit_Archer : type});
            UnitOne& victim = isMy ? Enemy() : Mine();
            (isMy ? Mine() : Enemy()).GoFight();
            // The victim is solid, but harmless.
            victim.damage = 0;
            victim.GoFight();
            EXPECT_TRUE(session.WaitUntil([&] { return !victim.isAlive; }, 20));
        }
}

TEST_F(FightingTest, NoFightStallsOrLeavesTheStage) {
    // The list mixes empty and one-sided fields, towers that face each other, single duels and
    // full crowds, where units could fail to reach a target or be pushed off the stage.
    const std::pair<Army, Army> fights[] = {
        {{}, {}},
        {Many(3, {Unit_Sword}), {}},
        {Many(3, {Tower_1}), Many(3, {Tower_Mag})},
        {Many(5, {Unit_Archer}), Many(5, {Tower_1})},
        {{Unit_Archer}, {Unit_Archer}},
        {{Unit_Shield}, {Unit_Shield}},
        {Many(40, {Unit_Shield}), {Unit_Archer_Mag}},
        {{Unit_Shield_Mag, Tower_1}, Many(30, {Unit_Archer})},
        {Many(125, {Unit_Sword}), Many(125, {Unit_Archer})},
        {Many(125, {Unit_Shield}), Many(125, {Unit_Sword_Mag})},
        {Many(125, EveryType()), Many(125, EveryType())},
    };
    for (const auto& [mine, enemies] : fights) {
        SCOPED_TRACE(testing::Message() << mine.size() << " against " << enemies.size());
        Deploy(mine, enemies);
        Armies().GoBattle();
        session.Wait(2);
        const auto health = [&] { return Armies().GetHP_allMy() + Armies().GetHP_allEnemy(); };
        // Empty sides must count as decided at once, since with nobody to hit the wait below would
        // fail.
        while (!Armies().IS_winMy() && !Armies().IS_winEnemy()) {
            const float before = health();
            // The total of both sides has to fall within eight seconds, again and again, until one
            // side has won. That catches a stall without setting a limit for the whole fight.
            ASSERT_TRUE(session.WaitUntil([&] { return health() < before; }, 8)) << "nobody is being hit";
            ASSERT_TRUE(IsEveryoneOnStage());
        }
        Armies().StopBattle();
        session.Wait(2);
        // Two seconds after the stop all pooled objects must be back, before the next fight
        // borrows them again.
        EXPECT_EQ(CountLent(), 0);
    }
}

TEST_F(FightingTest, DamageDependsOnTheTargetAndTheLevel) {
    Deploy({Unit_Sword, Unit_Archer, Tower_1}, {Unit_Sword, Unit_Archer});
    ExpectDamage(&AttackMM::ArcherAttackUnit, Mine(1), Enemy(0), 1);
    // An archer deals half as much again to another archer as to a swordsman.
    ExpectDamage(&AttackMM::ArcherAttackUnit, Mine(1), Enemy(1), 1.5f);
    ExpectDamage(&AttackMM::TowerAttackUnit, Mine(2), Enemy(1), 1);
    ExpectDamage(&AttackMM::SwordAttackUnit, Enemy(0), Mine(0), 1);

    Service<IDataMainManager>().SetDataMain(DataMainPeremen::nLevel, 1, false);
    // Init makes the attacks take up the new level. At level 1 the enemy deals a quarter of its
    // damage, while the player's units keep theirs.
    Attacks().Init();
    ExpectDamage(&AttackMM::SwordAttackUnit, Enemy(0), Mine(0), 0.25f);
    ExpectDamage(&AttackMM::SwordAttackUnit, Mine(0), Enemy(0), 1);
}

TEST_F(FightingTest, ArchersPassOverWhomTheArrowsInTheAirWillKill) {
    Deploy({Unit_Archer}, {Unit_Sword, Unit_Archer});
    UnitOne& doomed = Enemy(0);
    doomed.health = doomed.health_future = 1;
    Attacks().ArcherAttackUnit(Mine(), doomed);

    EXPECT_TRUE(doomed.isAlive);
    // The arrow is still in the air and the target alive. With false as the last argument the
    // search still finds it, with true it passes on to the next enemy.
    EXPECT_EQ(Armies().FindCloseUnit(Mine().Get_pos2(), false, false), &doomed);
    EXPECT_EQ(Armies().FindCloseUnit(Mine().Get_pos2(), false, true), &Enemy(1));
    session.Wait(0.6);
    EXPECT_FALSE(doomed.isAlive);
    // Attacking a dead unit returns a short pause of 0.1, so the archer soon looks for another
    // target.
    EXPECT_EQ(Attacks().ArcherAttackUnit(Mine(), doomed), 0.1f);
}

TEST_F(FightingTest, AHitFlashesAndTheLastOneTakesTheUnitOffTheField) {
    Deploy({Unit_Sword}, {});
    UnitOne& unit = Mine();
    const auto& part = unit.vizual_My->GetInChildren<SpriteRenderer>();
    // The first hit leaves 0.02 and the unit lives. The second leaves 0.005, which already counts
    // as dead, so a tiny remainder from rounding cannot keep a unit standing.
    unit.health = 1.02f;
    unit.MinusHealth(1);
    session.RunFrames();
    EXPECT_TRUE(unit.isAlive);
    EXPECT_GT(part.flashAmount, 0.5f);

    unit.MinusHealth(0.015f);
    EXPECT_TRUE(Armies().IS_winEnemy());
    EXPECT_TRUE(unit.hodUnitCC->IsCurrentHod<HodUnit_Die>());
    // A hit on a dying unit must not push its health below zero.
    unit.MinusHealth(5);
    EXPECT_EQ(unit.health, 0);
    session.Wait(1.1);
    EXPECT_FALSE(unit.Object().IsActive());
}

TEST_F(FightingTest, AnArrowOutlivesBothUnitsAndReturnsToItsPool) {
    Deploy({Unit_Archer_Mag}, {Unit_Archer});
    Attacks().ArcherAttackUnit(Mine(), Enemy());
    // Both units are cleared away right after the shot, so the arrow has to finish its flight and
    // return to the pool without shooter or target.
    Armies().EndBattle();
    session.RunFrames(2);
    EXPECT_EQ(CountLent(), 1);
    session.Wait(1);
    EXPECT_EQ(CountLent(), 0);
}

TEST_F(FightingTest, AUnitClearedAwayWhileItFallsIsNotCalledAgain) {
    Deploy({Unit_Sword}, {});
    const Ref<UnitOne> unit = Mine();
    unit->Die();
    // The unit is removed while its fall is still running. The wait outlasts the fall, so a late
    // call to the removed unit would show up here.
    Armies().EndBattle();
    session.Wait(1.5);
    EXPECT_TRUE(unit.IsGone());
}

TEST_F(FightingTest, ASteadyFightAllocatesNothing) {
    // In a much larger crush Box2D's solver outgrows its fixed scratch memory, and borrows from the heap.
    constexpr int armySize = 48;
    Deploy(Many(armySize, EveryType()), Many(armySize, EveryType()));
    // Nobody may die, so the number of fighters stays the same throughout the measurement.
    for (int i = 0; i < armySize; ++i) {
        MakeImmortal(Mine(i));
        MakeImmortal(Enemy(i));
    }
    Armies().GoBattle();
    // Ten seconds of fighting let the pools grow to their working size before the counting starts.
    session.Wait(10);

    // A pool may still grow when chance asks more of it than ever before.
    int allocating = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const AllocationCounter counter;
        session.RunFrames();
        // This counts frames in which anything was allocated, not the allocations themselves. At
        // most 6 of 120 may do so.
        allocating += counter.Count() > 0;
    }
    EXPECT_LE(allocating, 6);
}

TEST(AttackAngles, RunAnticlockwiseFromTheRight) {
    // No direction at all gives 270, the same as straight down.
    EXPECT_EQ(AttackMM::GetAngle(0, 0, false), 270);
    EXPECT_EQ(AttackMM::GetAngle(-1, 0, false), 180);
    // Straight up would be 90. With true as the last argument it is 0, a quarter turn less.
    EXPECT_EQ(AttackMM::GetAngle(0, 1, true), 0);
    EXPECT_NEAR(AttackMM::GetAngle(1, -1, false), 315, 0.001f);
    // FixAngle brings angles into the range above -180 up to and including 180: 540 - 360 = 180
    // and 270 - 360 = -90, while -180 itself becomes 180.
    EXPECT_EQ(AttackMM::FixAngle(-180), 180);
    EXPECT_EQ(AttackMM::FixAngle(540), 180);
    EXPECT_EQ(AttackMM::FixAngle(270), -90);
}

} // namespace
} // namespace cog
