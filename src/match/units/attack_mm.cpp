/*
 * Turns attacks into damage and returns how long the attacker has to wait. A sword blow goes
 * straight to Hit, while archers and towers go through Shoot, which takes the damage off
 * health_future at once and keeps a Shot until the tween ends. Land then removes that Shot and
 * lets Hit lower the real health. In between, health_future runs ahead of health by what is still
 * in the air.
 */
#include "match/units/attack_mm.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "foundation/helpers/list_extensions.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/store/data_main_manager.h"
#include "match/units/unit_one.h"

#include <cmath>

namespace cog {

namespace {

constexpr float firstLevelEnemyDamage = 0.25f;
constexpr float archerOnArcherDamage = 1.5f;
/// In world units a second.
constexpr float archerArrowSpeed = 40;
constexpr float towerArrowSpeed = 60;
/// In seconds: until an attack that came to nothing is tried again, and for which an arrow stays in sight.
constexpr float retryDelay = 0.1f;
constexpr float arrowLinger = 0.1f;

float Varied(float value) {
    // Spreads a value by a fifth either way, so 10 becomes something from 8 to 12. Damage and
    // pauses are drawn separately.
    return value * Rand::Float(0.8f, 1.2f);
}

void Hit(UnitOne* from, UnitOne& to, float damage) {
    // The attacker is null when an arrow outlives its archer. It is told first, while the target's
    // health is still that from before the blow.
    if (from)
        from->Iam_hitOtherUnit(damage, to.health);
    to.MinusHealth(damage);
}

} // namespace

void AttackMM::Init() {
    const bool isFirstLevel = dataMainManager->GetInt(DataMainPeremen::nLevel) == 1;
    Difficult_kofDamage_enemyUnit_hit_myUnit = isFirstLevel ? firstLevelEnemyDamage : 1;
}

float AttackMM::SwordAttackUnit(UnitOne& unitOneFROM, UnitOne& unitOneTO) {
    if (!unitOneFROM.isAlive || !unitOneTO.isAlive)
        return retryDelay;
    Hit(&unitOneFROM, unitOneTO, DrawDamage(unitOneFROM));
    return Varied(unitOneFROM.betweenHit);
}

float AttackMM::ArcherAttackUnit(UnitOne& unitOneFROM, UnitOne& unitOneTO) {
    if (!unitOneFROM.isAlive || !unitOneTO.isAlive)
        return retryDelay;
    const float damage = DrawDamage(unitOneFROM) * (unitOneTO.isArcher ? archerOnArcherDamage : 1);
    Shoot(unitOneFROM, unitOneTO, damage, archerArrowSpeed);
    return Varied(unitOneFROM.betweenHit);
}

float AttackMM::TowerAttackUnit(UnitOne& unitOneFROM, UnitOne& unitOneTO) {
    if (!unitOneTO.isAlive)
        return retryDelay;
    Shoot(unitOneFROM, unitOneTO, DrawDamage(unitOneFROM), towerArrowSpeed);
    return Varied(unitOneFROM.betweenHit);
}

float AttackMM::GetAngle(float dx, float dy, bool upIsZero) {
    // Covers dx of 0, where the division below is impossible: straight up is 90, and straight down
    // or no offset at all is 270.
    float angle = dy > 0 ? 90 : 270;
    // The arctangent covers only the right half, so the left half is turned by 180 and the lower
    // right by 360. (-1, -1) gives 45 + 180 = 225, and (1, -1) gives -45 + 360 = 315.
    if (dx != 0)
        angle = glm::degrees(std::atan(dy / dx)) + (dx < 0 ? 180.0f : dy < 0 ? 360.0f : 0.0f);
    return upIsZero ? 90 - angle : angle;
}

float AttackMM::FixAngle(float angle) {
    // The remainder lies between -180 and 180 with both ends possible, so the lower end is folded
    // onto the upper. 270 becomes -90, and 540 becomes -180 and then 180.
    const float nearest = std::remainder(angle, 360.0f);
    return nearest == -180 ? 180 : nearest;
}

float AttackMM::DrawDamage(const UnitOne& from) const {
    return Varied(from.damage) * (from.isMy ? 1 : Difficult_kofDamage_enemyUnit_hit_myUnit);
}

void AttackMM::Shoot(UnitOne& from, UnitOne& to, float damage, float speed) {
    const Vector3 start(from.Get_pos2(), 0);
    const Vector3 goal(to.Get_pos2(), 0);
    const TypePool kind = from.typeUnit == TypeUnit::Unit_Archer_Mag ? TypePool::arrow2 : TypePool::arrow1;
    // The offset runs from the goal back to the start. An arrow flying straight down gets 90 - 90
    // = 0, and one flying right gets 180 - 90 = 90.
    const float angle = FixAngle(GetAngle(start.x - goal.x, start.y - goal.y, false) - 90);
    SceneObject& arrow = poolManager->Get_element(kind, start, FromEuler({0, 0, angle}));
    arrow.SetLocalScale(1);

    to.health_future -= damage;
    // The small margin keeps a rounding remainder from leaving the target alive in the forecast.
    if (to.health_future < 0.001f)
        to.isAlive_future = false;

    shots.push_back({&arrow, from, to, damage});
    tween::Move(arrow, goal, speed).AtSpeed().Ease(Ease::Linear).OwnedBy(*this).OnComplete([this, &arrow] {
        Land(arrow);
    });
}

void AttackMM::Land(SceneObject& arrow) {
    const auto place = std::ranges::find(shots, &arrow, &Shot::arrow);
    // A copy, because the removal below invalidates the element while the shot is still needed.
    const Shot shot = *place;
    ListExtensions::RemoveAtOptimized(shots, static_cast<int>(place - shots.begin()));

    tween::AfterReal(*this, arrowLinger, [this, &arrow] { poolManager->DoHide(arrow); });
    if (shot.to)
        Hit(shot.from.Get(), *shot.to, shot.damage);
}

} // namespace cog
