/*
 * Builds the two dials of a battle as trees of sprites, and plugs their parts into the components
 * that work with them. The player's dial hangs below a centre object, beside two marks, and
 * carries two rails at right angles, a round collider and its pictures. The opponent's is only a
 * ring, an arrow and a hub. Lengths are written in art units, and divided by artUnitsPerWorldUnit
 * where a component takes world units.
 */
#include "scenes/battle/dials.h"

#include "engine/graphics/track_renderer.h"
#include "engine/physics2d/collider2d.h"
#include "match/dial/dial_rail.h"
#include "match/dial/krug_enemy.h"
#include "match/dial/krug_mm.h"
#include "scenes/battle/boards.h"
#include "scenes/battle/stage.h"

namespace cog {
namespace {

using namespace stage;

constexpr float ringRadius = 184;
constexpr float gripRadius = 220;
/// From the board's centre to the middle of its frame, and to the centres of its outermost blocks.
constexpr float railReach = 402;
constexpr float travel = 1.5f * board::pitch;

constexpr Depth belt{.order = board::dialOrder};
constexpr Depth beltEnd{.order = board::dialOrder + 1};
constexpr Depth ring{.order = board::dialOrder + 2};
constexpr Depth gear{.order = board::dialOrder + 3};
// The arrow sweeps over the cells' numbers, which would otherwise hide it.
constexpr Depth arrow{.order = board::numberOrder + 2};
constexpr Depth hub{.order = board::numberOrder + 3};

/// Returns the length of belt that is scrolled.
TrackRenderer& AddRail(SceneObject& dial, const SceneObject& boardCentre, float angle) {
    SceneObject& object = Spot(dial, "Rail");
    // Turning the whole object lets both rails share one layout along their own x axis. At 90
    // degrees the two ends stand one above the other.
    object.SetLocalEuler({0, 0, angle});
    auto& rail = object.Add<DialRail>();
    rail.dial = &dial;
    rail.boardCentre = &boardCentre;
    rail.reach = railReach / artUnitsPerWorldUnit;
    rail.ringRadius = ringRadius / artUnitsPerWorldUnit;
    for (TrackRenderer** length : {&rail.before, &rail.after}) {
        *length = &object.Add<TrackRenderer>();
        (*length)->sprite = Sprite::Find("dial/track");
        (*length)->sortingOrder = belt.order;
    }
    for (const float end : {-railReach, railReach})
        Prop(object, "End", "dial/track_end", beltEnd, {end, 0});
    return *rail.before;
}

} // namespace

void AddPlayerDial(SceneObject& scene) {
    SceneObject& centre = Spot(scene, "PlayerDial", board::playerCentre);
    auto& krug = centre.Add<KrugMM>();
    // The marks are siblings of the dial and not its children, so they stay put when it moves.
    krug.TFM_min = &Spot(centre, "Min", Vector2(-travel));
    krug.TFM_max = &Spot(centre, "Max", Vector2(travel));

    SceneObject& dial = Spot(centre, "Dial", Vector2(board::pitch / 2));
    krug.TFM_mainKrug = &dial;
    krug.Collider_mainKrug = &dial.Add<CircleCollider2D>(gripRadius / artUnitsPerWorldUnit);
    krug.pathGenerator_1 = &AddRail(dial, centre, 0);
    krug.pathGenerator_2 = &AddRail(dial, centre, 90);

    Prop(dial, "Ring", "dial/ring", ring);
    krug.TFM_zubchik_1 = &Prop(dial, "GoldGear", "dial/gear_gold", gear, {-186, 0}).Object();
    krug.TFM_zubchik_2 = &Prop(dial, "SteelGear", "dial/gear_steel", gear, {0, 186}).Object();
    krug.SR_strelka = &Prop(dial, "Arrow", "dial/hand", arrow);
    krug.SR_strelka->color = Color::Hex(0xFF5A3C);
    krug.TFM_strelka = &krug.SR_strelka->Object();
    Prop(dial, "Hub", "dial/hub", hub);
}

void AddEnemyDial(SceneObject& opponent) {
    // The offset is scaled as the opponent's board is, and mirrored: right and down, where the
    // player's dial starts right and up.
    const Vector2 start = Vector2(1, -1) * board::enemyScale * board::pitch / 2.0f;
    SceneObject& dial = Spot(opponent, "EnemyDial", board::enemyCentre + start);
    Prop(dial, "Ring", "dial/enemy_ring", ring);
    dial.Add<KrugEnemy>().TFM_strelka = &Prop(dial, "Arrow", "dial/enemy_hand", arrow).Object();
    Prop(dial, "Hub", "dial/enemy_hub", hub);
}

} // namespace cog
