/*
 * Checks how armies are drawn from the boards, placed, measured and cleared away, and how the
 * scenery and the health bars follow a battle. The fight tests fill cells or call Deploy, let game
 * time run, then read the units through Mine and Enemy, which index the current lists of UnitMM.
 * The formation tests need no match: they boot a bare scene with a PosBattleUnitMM alone.
 */
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "feedback/windows/wind_manager.h"
#include "foundation/store/data_main_manager.h"
#include "match/army/fight_test.h"
#include "match/army/pos_battle_unit_mm.h"
#include "match/army/props_mm.h"
#include "match/army/ui_wind_slider_hp.h"
#include "scenes/battle/stage.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace cog {
namespace {

using enum TypeUnit;
using testing::ElementsAre;

// Keeps the order of the list, so a test can check the order of the lines as well as their
// make-up.
std::vector<TypeUnit> TypesOf(const std::vector<UnitOne*>& units) {
    std::vector<TypeUnit> types;
    std::ranges::transform(units, std::back_inserter(types), &UnitOne::typeUnit);
    return types;
}

TEST_F(FightTest, TheBoardsUnitsMarchInLineByLine) {
    Put(TypeCell::Tower_1, {0, 0}).countUnitCurent = 1;
    Put(TypeCell::Unit_Archer, {1, 0}).countUnitCurent = 2;
    Put(TypeCell::Unit_Shield, {2, 0}).countUnitCurent = 1;
    Put(TypeCell::Res_Tree, {3, 0}).countUnitCurent = 3;
    Put(TypeCell::Tower_Mag, {0, 0}, false).countUnitCurent = 1;

    Armies().PodgotovkaBattle(1);
    // The shield leads, then the archers, then the tower, although the tower was put down first.
    // The count of 3 on the tree cell adds no units.
    EXPECT_THAT(TypesOf(Armies().listMy_all), ElementsAre(Unit_Shield, Unit_Archer, Unit_Archer, Tower_1));
    EXPECT_LT(Mine().Get_pos2().y, -stage::height);
    EXPECT_GT(Enemy().Get_pos2().y, stage::height);
    EXPECT_TRUE(Armies().IS_winMy()) << "a tower holds no field";
    EXPECT_FALSE(Armies().IS_winEnemy());
    // Towers are left out of the sum: one shield and two archers count, the tower at index 3 does
    // not.
    EXPECT_EQ(Armies().GetHP_allMy(), Mine(0).health + 2 * Mine(1).health);

    session.Wait(1.1);
    EXPECT_NEAR(Mine(3).Get_pos2().y, Armies().TFM_lineMy_Tower->Position().y, 0.63f);
    EXPECT_EQ(See().battle->units, (std::array{4, 1}));

    // One unit is already dying when the field is cleared, and it too must be gone after the wait.
    Mine().Die();
    Armies().EndBattle();
    session.Wait(1.2);
    EXPECT_TRUE(Armies().Object().Children().empty());
}

TEST_F(FightTest, OnlyTheFirstLevelLendsAnEmptyBoardAnArmy) {
    // SetUp leaves the player at level 2, where an empty board yields no enemies.
    Armies().PodgotovkaBattle(1);
    EXPECT_TRUE(Armies().listEnemy_all.empty());

    Service<IDataMainManager>().SetDataMain(DataMainPeremen::nLevel, 1, false);
    Armies().PodgotovkaBattle(1);
    EXPECT_THAT(TypesOf(Armies().listEnemy_all),
                ElementsAre(Unit_Sword, Unit_Sword, Unit_Archer, Unit_Archer));
}

TEST_F(FightTest, LinesOfEveryLengthStayOnTheStage) {
    // The jitter of a place, and the reach of the largest picture from its foot.
    const Vector2 below = Vector2(0.6f) + Vector2(1.3f, 0), above = Vector2(0.6f) + Vector2(1.3f, 5.3f);
    const Rect screen{Vector2(stage::width, stage::height) / -2.0f,
                      Vector2(stage::width, stage::height) / 2.0f};
    for (int count = 1; count <= 125; ++count) {
        // The list may hold more places than were asked for, so only the first count of them are
        // checked, from both tower lines.
        const std::vector<Vector2>& slots = Service<PosBattleUnitMM>().GetListPos(count);
        ASSERT_GE(std::ssize(slots), count);
        for (const SceneObject* outermost : {Armies().TFM_lineMy_Tower, Armies().TFM_lineEnemy_Tower})
            for (const Vector2& slot : std::span(slots).first(count)) {
                const Vector2 foot = Vector2(outermost->Position()) + slot;
                ASSERT_TRUE(screen.Contains(foot - below) && screen.Contains(foot + above)) << count;
            }
    }
}

TEST_F(FightTest, PropsComeBackToTheirPlacesEveryBattle) {
    auto& props = Service<PropsMM>();
    const SceneObject& big = *props.parent_Big[0]->Children()[0];
    const auto& small = props.parent_Small[0]->GetInChildren<SpriteRenderer>(Search::All);
    const Vector3 home = big.Position();
    for (int battle = 0; battle < 2; ++battle) {
        EXPECT_FALSE(big.IsActive() || small.IsRunning());
        props.ShowProps(0.7f);
        // home was read before the first show, so an offset that piled up would make this 20 on
        // the second pass. Only the distance from the origin is compared, not the direction.
        EXPECT_NEAR(glm::length(big.Position()), glm::length(home) + 10, 0.01f);
        EXPECT_EQ(small.color.a, 0);
        session.Wait(1.1);
        EXPECT_LT(glm::distance(big.Position(), home), 0.001f);
        EXPECT_EQ(small.color.a, 1);
        props.HideProps();
    }
}

TEST_F(FightTest, TheBarsMeasureAgainstTheArmiesThatBeganTheFight) {
    auto& window = First<UI_WindSliderHP>();
    Service<IWindManager>().OpenWind(TypeWind::Battle_ProcessBattleHP);
    window.UpdateParam(UI_WindSliderHP::marchingIn, 0);
    Deploy({Unit_Sword, Unit_Sword}, {Tower_1});
    // Health is set before the fighting state begins, because the bars measure against the total
    // at that moment: 2 * 625 = 1250, shown as 1.3 K.
    Mine(0).health = Mine(1).health = 625;
    window.UpdateParam(UI_WindSliderHP::fighting, 0);
    session.Wait(0.3);
    EXPECT_EQ(window.textMy->GetText(), "1.3 K");
    EXPECT_EQ(window.textEnemy->GetText(), "0");
    EXPECT_EQ(window.sliderEnemy->Value(), 0);

    Mine().MinusHealth(250.4f);
    session.Wait(0.2);
    // 1250 - 250.4 = 999.6 is still below a thousand, so it is rounded to 1000 without the K. The
    // bar stands at 999.6 / 1250, just under 0.8.
    EXPECT_EQ(window.textMy->GetText(), "1000");
    EXPECT_NEAR(window.sliderMy->Value(), 0.8f, 0.001f);

    window.DoCloseWind();
    Mine().Die();
    session.Wait(0.3);
    EXPECT_EQ(window.textMy->GetText(), "1000");
}

class FormationTest : public EngineTest {
protected:
    // Builds one child object per formation and one grandchild per place, spread along x only. The
    // recipe captures the formations by value, so it does not depend on the lifetime of the
    // parameter.
    PosBattleUnitMM& Install(std::vector<std::vector<float>> formations) {
        return Boot([=](SceneObject& scene) {
                   SceneObject& service = scene.AddChild("Formations");
                   service.Add<PosBattleUnitMM>();
                   for (const auto& places : formations) {
                       SceneObject& formation = service.AddChild("Formation");
                       for (const float x : places)
                           formation.AddChild("Place").SetLocalPosition({x, 0, 0});
                   }
               })
            .GetInChildren<PosBattleUnitMM>();
    }
};

TEST_F(FormationTest, ALineTakesTheMiddleOfTheNextFormationAndOverflowsAtRandom) {
    PosBattleUnitMM& formations = Install({{-9, 9}, {-4, -2, 0, 1, 3}});
    const auto at = [](float x) {
        return testing::Truly([x](Vector2 slot) { return std::abs(slot.x - x) < 0.03f; });
    };
    // Three units do not fit the formation of two, so the one of five is taken, ordered from the
    // middle outwards by distance from 0.
    EXPECT_THAT(formations.GetListPos(3), ElementsAre(at(0), at(1), at(-2), at(3), at(-4)));
    EXPECT_EQ(formations.GetListPos(2).size(), 2u);

    // The copy keeps the first answer for the comparison below: asking for 7 again must give the
    // same places, random ones included.
    const std::vector<Vector2> overflowing = formations.GetListPos(7);
    ASSERT_EQ(overflowing.size(), 7u);
    EXPECT_THAT(overflowing[0], at(-4));
    EXPECT_EQ(formations.GetListPos(7), overflowing);

    // Both formations hold two places, and exactly one error is expected, naming the second.
    Install({{1, 2}, {3, 4}});
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("second formation")));
}

} // namespace
} // namespace cog
