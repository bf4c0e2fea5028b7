/*
 * Turns a unit type into the template its objects are built from. UnitTemplate reads both the
 * sprite path and the kind of unit from the enum value's name, then returns a recipe that runs
 * Soldier or Tower. Both begin with AddUnit for the common physics and components, then hang up a
 * player look and an enemy look. Renaming a TypeUnit value therefore changes its sprites and can
 * change its kind.
 */
#include "scenes/battle/unit_templates.h"

#include "engine/animation/clip_player.h"
#include "engine/core/enum_names.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "foundation/subjects/game_subject.h"
#include "match/units/hod_unit_fight.h"
#include "match/units/unit_anim.h"
#include "match/units/unit_one.h"
#include "scenes/battle/soldier_clips.h"
#include "scenes/battle/stage.h"

#include <algorithm>
#include <cctype>

namespace cog {
namespace {

enum class Arms { Sword, Bow, Shield };

constexpr float soldierScale = 1.3f;
/// The same for all, so that the enemy who touches a soldier is also the nearest, and no duel is out of
/// reach.
constexpr float bodyRadius = 0.95f;

SpriteRenderer& Part(theme::Parent parent, std::string name, theme::Art art, Vector2 offset = {0, 0}) {
    return stage::Prop(parent, std::move(name), art, {SortingLayer::Unit}, offset);
}

/// `art` begins the names of its sprites, such as "units/unit_sword_player".
SceneObject& SoldierLook(SceneObject& unit, std::string name, const std::string& art, Arms arms) {
    // The dust hangs on the look itself and the limbs on the figure below it, so moving the figure
    // leaves the dust in place. Head and weapon follow the torso, the legs do not.
    SceneObject& look = unit.AddChild(std::move(name));
    look.SetLocalScale(soldierScale);
    look.Add<ClipPlayer>();
    Part(look, "Dust", "fx/dust", {20, 6}).color.a = 0;

    SceneObject& figure = look.AddChild("Figure");
    Part(figure, "BackLeg", "units/leg", {8, 11});
    Part(figure, "FrontLeg", "units/leg", {-8, 11});
    const SpriteRenderer& torso = Part(figure, "Torso", art + "_body", {0, 10});
    Part(torso, "Head", art + "_head", {0, 26});
    Part(torso, "Weapon", art + "_weapon", {-25, 12});
    if (arms == Arms::Sword) {
        SpriteRenderer& slash = Part(stage::Spot(figure, "Slash", {-10, 30}), "Arc", "fx/slash", {-44, 6});
        slash.flipX = true;
        slash.color.a = 0;
    }
    return look;
}

/// What soldiers and towers both have.
UnitOne& AddUnit(SceneObject& object) {
    object.Add<SortingGroup>().sortingLayer = SortingLayer::Unit;
    object.Add<Body2D>(BodyType::Kinematic);
    // Without friction, those behind slide round those in front.
    object.Add<CircleCollider2D>(bodyRadius).friction = 0;
    auto& subject = object.Add<GameSubject>();
    subject.isRigidbody2D = subject.isCollider2D = true;
    object.Add<HodUnitCC>();
    object.Add<HodUnit_Begin>();
    object.Add<HodUnit_Die>();
    return object.Add<UnitOne>();
}

// Relies on AddUnit having added the GameSubject and the Body2D, which are fetched again below to
// set movement and mass.
void Soldier(SceneObject& object, const std::string& art, Arms arms) {
    UnitOne& unit = AddUnit(object);
    unit.isArcher = arms == Arms::Bow;
    Part(object, "Shadow", "units/shadow").Object().SetLocalScale(soldierScale);
    // Both looks are built whichever side the soldier is for, so one template serves both sides.
    unit.vizual_My = &SoldierLook(object, "Player", art + "_player", arms);
    unit.vizual_Enemy = &SoldierLook(object, "Enemy", art + "_enemy", arms);

    auto& subject = object.Get<GameSubject>();
    subject.isMove = true;
    // Among soldiers, archers alone go without touch. They are also the slowest, at 2.8 against
    // 3.2 for swords and 3.1 for shields.
    subject.isTouch = !unit.isArcher;
    subject.speedMove = arms == Arms::Sword ? 3.2f : arms == Arms::Shield ? 3.1f : 2.8f;
    // An archer begins by standing, and so as heavy as one that has come to a stand.
    if (unit.isArcher)
        object.Get<Body2D>().SetMass(HodUnit_FightArcher::standingMass);

    auto& anim = object.Add<UnitAnim_Unit>();
    // Only addresses are stored, so the clips have to outlive the units that play them.
    anim.сlip_idel = &soldier_clips::Idle();
    anim.сlip_run = &soldier_clips::Run();
    anim.сlip_attack = arms == Arms::Sword    ? &soldier_clips::SwordCut()
                       : arms == Arms::Shield ? &soldier_clips::ShieldShove()
                                              : &soldier_clips::BowShot();
}

void Tower(SceneObject& object, const std::string& art) {
    UnitOne& unit = AddUnit(object);
    unit.isTower = true;
    unit.vizual_My = &Part(object, "Player", art + "_player").Object();
    unit.vizual_Enemy = &Part(object, "Enemy", art + "_enemy").Object();
    object.Add<UnitAnim_Not>();
}

} // namespace

Template UnitTemplate(TypeUnit type) {
    const std::string name(EnumName(type));
    std::string art = "units/" + name;
    // Unit_Sword becomes units/unit_sword, to which the builders add _player or _enemy and, for a
    // soldier, the part. The letter is taken as unsigned char because std::tolower is undefined
    // for most negative values.
    std::ranges::transform(art, art.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (name.starts_with("Tower"))
        return {name, [art](SceneObject& object) { Tower(object, art); }};

    // A name that matches neither prefix becomes a shield bearer, so a new kind of soldier needs
    // its own case here.
    const Arms arms = name.starts_with("Unit_Sword")    ? Arms::Sword
                      : name.starts_with("Unit_Archer") ? Arms::Bow
                                                        : Arms::Shield;
    // Captured by value, as the recipe can run when this function's locals are gone.
    return {name, [art, arms](SceneObject& object) { Soldier(object, art, arms); }};
}

} // namespace cog
