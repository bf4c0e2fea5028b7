/*
 * Furnishes the battlefield: formations, an invisible fence, scenery and the lines where both
 * armies take their places. AddArmies creates the services first and gives UnitMM the line
 * objects, while the formations sit under the object that carries PosBattleUnitMM. Formation
 * places and the fence are in world units, whereas props and lines are placed through the stage
 * helpers. AddOpponent builds the computer player separately.
 */
#include "scenes/battle/armies.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "match/army/pos_battle_unit_mm.h"
#include "match/army/props_mm.h"
#include "match/army/unit_mm.h"
#include "match/opponent/enemy_mm.h"
#include "match/units/attack_mm.h"
#include "scenes/battle/dials.h"
#include "scenes/battle/stage.h"

namespace cog {
namespace {

/// Rows about the line's centre, which close up as they grow. Lengths are in world units.
void AddFormation(SceneObject& formations, const std::vector<int>& rows) {
    constexpr Vector2 widestPitch{3.8f, 2.6f};
    constexpr Vector2 largestSpan{21, 5.6f};
    const Vector2 gaps(std::ranges::max(rows) - 1, rows.size() - 1);
    // The pitch is the widest one unless the rows would outgrow the span. Rows of 7 and 8 have 7
    // gaps across, so 21 / 7 gives 3 instead of 3.8, and the depth stays at 2.6. Five rows of up
    // to 13 shrink to 1.75 by 1.4. Raising the gaps to at least 1 avoids dividing by zero for a
    // single unit or row.
    const Vector2 pitch = glm::min(widestPitch, largestSpan / glm::max(gaps, 1.0f));

    SceneObject& formation = formations.AddChild("Formation");
    // Rows run from top to bottom about zero: two rows lie at 0.5 and -0.5, three at 1, 0 and -1.
    float row = gaps.y / 2;
    for (const int length : rows) {
        // Centring each row on its own length makes the stagger: three units stand at -1, 0 and 1,
        // four at -1.5, -0.5, 0.5 and 1.5.
        for (int i = 0; i < length; ++i)
            formation.AddChild("Place").SetLocalPosition({Vector2(i - (length - 1) / 2.0f, row) * pitch, 0});
        --row;
    }
}

/// Neighbouring rows differ by one, so that each unit stands in a gap of the row before it.
void AddFormations(SceneObject& scene) {
    // The formations are added by growing capacity: 1 to 6 in one row, 7 to 15 in two, 19 to 28 in
    // three, then 38, 46 and 63.
    SceneObject& formations = scene.AddChild("Formations");
    formations.Add<PosBattleUnitMM>();
    for (int length = 1; length <= 6; ++length)
        AddFormation(formations, {length});
    for (int length = 3; length <= 7; ++length)
        AddFormation(formations, {length, length + 1});
    for (const int length : {6, 7, 8, 9})
        AddFormation(formations, {length, length + 1, length});
    AddFormation(formations, {9, 10, 9, 10});
    AddFormation(formations, {11, 12, 11, 12});
    AddFormation(formations, {13, 12, 13, 12, 13});
}

/// Unseen walls, so that no crush pushes a soldier off the screen or under the bars.
void AddFence(SceneObject& scene) {
    constexpr Rect field{{-14, -23}, {14, 19}};
    SceneObject& fence = scene.AddChild("Fence");
    fence.Add<Body2D>(BodyType::Static);
    for (const Vector2& side : {Vector2(-1, 0), Vector2(1, 0), Vector2(0, -1), Vector2(0, 1)}) {
        // Each wall is as large as the whole field and shifted by one field size, so its inner
        // face lies on the field's edge. Such thickness leaves a fast body little chance of
        // passing through.
        auto& wall = fence.Add<BoxCollider2D>(field.Size());
        wall.offset = field.Centre() + side * field.Size();
        // Without friction, soldiers pressed against the wall slide along it instead of sticking.
        wall.friction = 0;
    }
}

void AddProps(SceneObject& scene) {
    constexpr std::pair<const char*, Vector2> bigProps[] = {
        {"props/banner_enemy", {-415, 560}},   {"props/banner_enemy", {415, 560}},
        {"props/banner_player", {-415, -720}}, {"props/banner_player", {415, -720}},
        {"props/palisade", {-435, 440}},       {"props/palisade", {400, -790}},
        {"props/barrel", {450, 470}},          {"props/barrel", {-370, -780}},
        {"props/rock", {-470, 290}},           {"props/buried_gear", {465, 290}},
        {"props/bush_autumn", {330, 700}},     {"props/lost_arms", {-420, -530}},
        {"props/bush", {420, -540}},           {"props/stump", {-430, -340}},
    };
    SceneObject& props = scene.AddChild("Props");
    SceneObject& big = props.AddChild("Big");
    // These share the Unit sorting layer, while the trails and the clearing below stay in the
    // background.
    for (const auto& [art, place] : bigProps)
        stage::Prop(big, "Prop", art, {SortingLayer::Unit}, place);

    SceneObject& small = props.AddChild("Small");
    stage::Prop(small, "Trail", "field/trail", {SortingLayer::Background, 2}, {0, -660});
    // The same trail picture, turned by half a circle to mirror the one at the bottom.
    stage::Prop(small, "Trail", "field/trail", {SortingLayer::Background, 2}, {0, 660})
        .Object()
        .SetLocalEuler({0, 0, 180});
    stage::Prop(small, "Clearing", "field/clearing", {SortingLayer::Background, 3});

    auto& service = props.Add<PropsMM>();
    service.parent_Big = {&big};
    service.parent_Small = {&small};
}

/// Soldiers are placed by their feet, so the lines are a little low for the armies to meet on the clearing.
void AddLines(SceneObject& scene, UnitMM& armies) {
    // On each side the swords stand nearest the middle, then the archers, then the towers. The
    // sword lines at 205 and -305 have their midpoint at -50, which is the lowering described
    // above.
    SceneObject& lines = scene.AddChild("Lines");
    armies.TFM_lineEnemy_Tower = &stage::Spot(lines, "EnemyTowers", {0, 520});
    armies.TFM_lineEnemy_Archer = &stage::Spot(lines, "EnemyArchers", {0, 385});
    armies.TFM_lineEnemy_Sword = &stage::Spot(lines, "EnemySwords", {0, 205});
    armies.TFM_lineMy_Sword = &stage::Spot(lines, "PlayerSwords", {0, -305});
    armies.TFM_lineMy_Archer = &stage::Spot(lines, "PlayerArchers", {0, -490});
    armies.TFM_lineMy_Tower = &stage::Spot(lines, "PlayerTowers", {0, -690});
}

} // namespace

void AddArmies(SceneObject& scene) {
    SceneObject& armies = scene.AddChild("Armies");
    armies.Add<AttackMM>();
    // UnitMM is created here and passed on at once, so that its six line pointers are set while
    // the scene is being built.
    AddLines(scene, armies.Add<UnitMM>());
    AddFormations(scene);
    AddFence(scene);
    AddProps(scene);
}

void AddOpponent(SceneObject& scene) {
    SceneObject& opponent = scene.AddChild("Opponent");
    opponent.Add<EnemyMM>();
    AddEnemyDial(opponent);
}

} // namespace cog
