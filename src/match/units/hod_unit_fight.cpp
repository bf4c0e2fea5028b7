/*
 * Drives fighting units with one endless task per kind, which advances its timers frame by frame
 * and stops only through the token in its waits. FindTarget stores an enemy in findUnitOne, and
 * AttackMM resolves the attack and returns the pause that goes into timeAttack. The swordsman runs
 * until he touches his target, the archer walks into range and stands to shoot, and the tower only
 * looks and shoots.
 */
#include "match/units/hod_unit_fight.h"

#include "engine/physics2d/body2d.h"
#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "foundation/helpers/rand.h"
#include "foundation/pools/pool_element.h"
#include "foundation/subjects/game_subject.h"
#include "match/army/unit_mm.h"
#include "match/units/attack_mm.h"
#include "match/units/unit_anim.h"
#include "match/units/unit_one.h"

namespace cog {

namespace {

/// Seconds between the searches of a unit that has no enemy left.
constexpr float idleSearchPeriod = 0.5f;
constexpr int attackEffectPercent = 25;

float ThinkingTime() {
    return Rand::Float(0.2f, 0.4f);
}

/// Counts a timer down by this frame, and tells whether it has run out.
bool RunsOut(float& timer) {
    timer -= Time::Delta();
    return timer <= 0;
}

/// The same for a timer that then starts again.
bool IsTimeToThink(float& timer) {
    if (!RunsOut(timer))
        return false;
    // The new period is random, from 0.2 to 0.4 seconds, so units that started together do not
    // keep thinking in the same frame.
    timer = ThinkingTime();
    return true;
}

} // namespace

bool HodUnit_Fight::FindTarget(bool isFuture) {
    UnitOne* nearest = unitMM->FindCloseUnit(unitOne->Get_pos2(), !unitOne->isMy, isFuture);
    // A failed search leaves the last target in place, so callers have to go by the result and not
    // by findUnitOne.
    if (nearest)
        findUnitOne = nearest;
    return nearest != nullptr;
}

void HodUnit_Fight::FaceTarget() const {
    unitOne->Set_LookTo_Right_Left(findUnitOne->Get_pos2().x > unitOne->Get_pos2().x);
}

void HodUnit_Fight::RunAtTarget() const {
    FaceTarget();
    unitOne->gameSubject->cs_Move.value().MoveToTarget(findUnitOne->Get_pos2());
}

void HodUnit_Fight::Halt(float fade) const {
    unitOne->gameSubject->cs_Move.value().StopMove();
    unitOne->unitAnim->Set_Idle(fade);
}

Task HodUnit_FightSword::Fight(CancelToken token) {
    unitOne->unitAnim->Set_Run(0.3f);
    BecomeSolid();
    // Zero makes the first frame search for a target before it can strike. TryStrike uses
    // findUnitOne unchecked and relies on that order.
    timeCorrectMove = timeAttack = 0;
    while (true) {
        co_await NextFrame(token);
        if (IsTimeToThink(timeCorrectMove)) {
            if (!FindTarget(false)) {
                Halt(0.3f);
                // While nobody is found, the loop stays here and neither timer counts down.
                do
                    co_await Delay(idleSearchPeriod, token);
                while (!FindTarget(false));
                unitOne->unitAnim->Set_Run(0.3f);
                continue;
            }
            RunAtTarget();
        }
        if (RunsOut(timeAttack))
            TryStrike();
    }
}

void HodUnit_FightSword::TryStrike() {
    if (!unitOne->gameSubject->cs_Touch->IS_touch(findUnitOne->Object())) {
        // Out of reach, the next try comes after a thinking pause and not in the next frame.
        timeAttack = ThinkingTime();
        return;
    }
    timeAttack = attackMM->SwordAttackUnit(*unitOne, *findUnitOne);
    unitOne->MaybeShow(TypePool::PX_attak, attackEffectPercent);
    // After the blow the swordsman goes back to running, because he keeps following his target
    // between blows.
    unitOne->unitAnim->Set_Attack(0.1f, [this] { unitOne->unitAnim->Set_Run(0.1f); });
}

Task HodUnit_FightArcher::Fight(CancelToken token) {
    unitOne->unitAnim->Set_Run(0.3f);
    BecomeSolid();
    timeAttack = timeCorrectRun = timeCorrectMove = 0;
    // Starting as standing means that a target out of range differs from it, so the first Engage
    // calls SetStanding and sets the walking mass.
    isIdel_Move = true;
    isFind_SubjectFIND = false;
    while (true) {
        co_await NextFrame(token);
        if (IsTimeToThink(timeCorrectMove)) {
            if (!FIND_findUnitOne()) {
                Halt(0.3f);
                do
                    co_await Delay(idleSearchPeriod, token);
                while (!FIND_findUnitOne());
                continue;
            }
            isFind_SubjectFIND = true;
            FaceTarget();
        }
        Engage();
    }
}

void HodUnit_FightArcher::Engage() {
    const bool isInRange =
        SquaredLength(findUnitOne->Get_pos2() - unitOne->Get_pos2()) <= maxDisToOpponent_SQR;
    // Acts only when the state changes, so that the animation and the mass are not set again in
    // every frame.
    if (isInRange != isIdel_Move)
        SetStanding(isInRange);
    // The timer is asked first so that it also counts down within range. With the order reversed,
    // it would stand still there.
    if (IsTimeToThink(timeCorrectRun) && !isInRange)
        RunAtTarget();
    if (!RunsOut(timeAttack))
        return;
    if (isFind_SubjectFIND && isInRange)
        Shoot();
    else
        timeAttack = ThinkingTime();
}

void HodUnit_FightArcher::SetStanding(bool isStanding) {
    isIdel_Move = isStanding;
    if (isStanding)
        Halt(0.2f);
    else
        unitOne->unitAnim->Set_Run(0.2f);
    unitOne->gameSubject->cs_Rigidbody2D->myRigidbody2D->SetMass(isStanding ? standingMass : walkingMass);
}

void HodUnit_FightArcher::Shoot() {
    timeAttack = attackMM->ArcherAttackUnit(*unitOne, *findUnitOne);
    unitOne->MaybeShow(TypePool::PX_attak, attackEffectPercent);
    unitOne->unitAnim->Set_Attack(0.1f, [this] { unitOne->unitAnim->Set_Idle(0.1f); });
}

Task HodUnit_FightTower::Fight(CancelToken token) {
    timeAttack = 0;
    while (true) {
        co_await NextFrame(token);
        // The tower picks its target anew for each shot. With nobody to shoot at, it looks again
        // after a thinking pause.
        if (RunsOut(timeAttack))
            timeAttack =
                FindTarget(false) ? attackMM->TowerAttackUnit(*unitOne, *findUnitOne) : ThinkingTime();
    }
}

} // namespace cog
