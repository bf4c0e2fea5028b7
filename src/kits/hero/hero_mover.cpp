/*
 * Eases a hero's speed and direction towards the wanted ones and drives its body with them. The
 * setters store wanted values while the part is started, each update moves the current values
 * closer, and the fixed update writes the velocity, slowed if so configured by how far the rotator
 * is from the direction of travel. EaseSpeed sets isMove, without which the fixed update writes
 * nothing.
 */
#include "kits/hero/hero_mover.h"

#include "foundation/helpers/matt.h"
#include "kits/motion/towards.h"

#include <algorithm>

namespace cog {
namespace {

/// From 0 to 180; 0 when either has no direction.
float DegreesBetween(Vector2 a, Vector2 b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

} // namespace

HeroMover& HeroMover_Std::Init(Hero& owner) {
    InitComponent(owner);
    return *this;
}

void HeroMover_Std::Set_Direction2_need(Vector2 direction) {
    if (isComponentWork)
        direction2_need = direction;
}

void HeroMover_Std::Set_Speed01_need(float speed01) {
    if (isComponentWork)
        speed01_need = speed01;
}

void HeroMover_Std::OnEnable() {
    Observe(sceneState->OnUpdate);
    Observe(sceneState->OnFixedUpdate);
}

void HeroMover_Std::Do(IOnUpdate::Tag, float timeDelta) {
    if (!isComponentWork)
        return;
    if (speed01_now != speed01_need)
        EaseSpeed(timeDelta);
    if (!AreSame(direction2_now, direction2_need))
        direction2_now = EasedDirection(timeDelta);
}

void HeroMover_Std::EaseSpeed(float timeDelta) {
    const bool isRising = speed01_now < speed01_need;
    const bool isEased = isRising ? isUseFadeUP_Speed01 : isUseFadeDown_Speed01;
    const float rate = isRising ? useFadeUP_Speed01 : useFadeDown_Speed01;
    // From 0.2 towards 1 at a rate of 2, a step of 0.1 s gives 0.4.
    speed01_now = isEased ? MoveTowards(speed01_now, speed01_need, rate * timeDelta) : speed01_need;
    isMove = speed01_now > 0;
    // The fixed update stops writing once isMove is false, so the last velocity has to be cleared
    // here.
    if (!isMove)
        myRigidbody->velocity = Vector3(0);
}

Vector2 HeroMover_Std::EasedDirection(float timeDelta) const {
    if (!isUseFade_Direction2)
        return Normalized(direction2_need);
    if (isUseFade_Direction2_Line_OR_Round)
        return MoveTowards(direction2_now, direction2_need, useFade_Direction2_Line * timeDelta);
    const float wanted = Matt::Get_cornerFromVektor(direction2_need);
    const float heading = MoveTowardsAngle(Matt::Get_cornerFromVektor(direction2_now), wanted,
                                           useFade_Direction2_Round * timeDelta);
    // On arrival the wanted direction itself is returned, free of rounding through the angle, so
    // that Do can see the two as the same.
    return heading == wanted ? Normalized(direction2_need) : Matt::Get_vectorFromCorner_up0(heading);
}

void HeroMover_Std::Do(IOnFixedUpdate::Tag) {
    if (!isComponentWork || !isMove)
        return;
    const Vector3 velocity = Vector3(direction2_now.x, 0, direction2_now.y) * speed01_now * maxSpeed;
    if (!isDependency_HeroRot)
        myRigidbody->velocity = velocity;
    else if (const std::optional<float> factor = TurnFactor())
        myRigidbody->velocity = velocity * *factor;
}

std::optional<float> HeroMover_Std::TurnFactor() const {
    // The first band whose upper angle is not exceeded wins, so bands must be sorted by it: with
    // upper angles 30 and 90, an angle of 45 takes the second. Past the last band there is no
    // factor, and the body's velocity is left as it is.
    const float angle = DegreesBetween(direction2_now, hero->heroRot->Get_Direction2_now());
    for (const auto& [angles, factors, isLevel] : structHeroRotS)
        if (angle <= angles.y)
            return isLevel ? factors.x : Matt::Get_Y2(angles.x, angle, angles.y, factors.x, factors.y);
    return std::nullopt;
}

} // namespace cog
