/*
 * Implements the parts that a subject owns or places beside itself: body and collider access,
 * steering by velocity, turning by tween and a list of touching objects. The mover acts only when
 * stepped, while turning runs on in the tween and the touch list follows the body's contact
 * callbacks.
 */
#include "foundation/subjects/subject_parts.h"

#include "engine/tween/tween.h"
#include "foundation/helpers/matt.h"
#include "foundation/subjects/game_subject.h"

#include <algorithm>

namespace cog {

CS_Rigidbody2D::CS_Rigidbody2D(GameSubject& owner)
    : ComponentSubject(owner), myRigidbody2D(&owner.Object().Get<Body2D>()) {}

void CS_Rigidbody2D::Set_Rigidbody2D_Dynamic() {
    myRigidbody2D->SetType(BodyType::Dynamic);
}

void CS_Rigidbody2D::Set_Rigidbody2D_Kinematic() {
    myRigidbody2D->SetVelocity({0, 0});
    myRigidbody2D->SetType(BodyType::Kinematic);
}

CS_Collider2D::CS_Collider2D(GameSubject& owner)
    : ComponentSubject(owner), myCollider2D(&owner.Object().Get<Collider2D>()) {}

CS_Move::CS_Move(GameSubject& owner)
    : ComponentSubject(owner), body(*owner.cs_Rigidbody2D.value().myRigidbody2D) {}

void CS_Move::MoveToTarget(Vector2 pos2) {
    isMove = true;
    targetPos2 = pos2;
}

void CS_Move::Step() {
    constexpr float coasting = 0.8f;
    if (!isMove) {
        // Each step keeps four fifths of the speed, so 10 falls to 8 and then 6.4.
        body.SetVelocity(body.Velocity() * coasting);
        body.SetAngularVelocity(body.AngularVelocity() * coasting);
    } else if (gameSubject.speedMove != 0) {
        body.SetVelocity(Normalized(targetPos2 - body.Position()) * gameSubject.speedMove);
    }
}

void CS_Rot::LookToTarget(Vector2 pos2Look, float dur) {
    SceneObject& object = gameSubject.Object();
    const float corner = Matt::Get_cornerFromVektor_right0(pos2Look - Vector2(object.Position()));
    if (Matt::Identical_float(lastCorner, corner, 1))
        return;
    lastCorner = corner;
    // Has to precede the new tween, which it would otherwise kill.
    Stop_LookToTarget();
    // The angle is measured from +x but +y should face the point, hence the quarter turn: a point
    // straight above gives 90 and a rotation of 0.
    tween::RotateLocal(object, {0, 0, corner - 90}, dur);
}

void CS_Rot::Stop_LookToTarget() {
    tween::Kill(gameSubject.Object());
}

bool CS_Touch::IS_touch(const SceneObject& gob) const {
    return std::ranges::find(listGOB_Touch, &gob, &Ref<const SceneObject>::Get) != listGOB_Touch.end();
}

void CS_Touch::OnWake() {
    Body2D* body = Object().Find<Body2D>();
    if (!body)
        return;
    // As many as fit around a disc among its like, and some to spare.
    listGOB_Touch.reserve(8);
    body->onContactBegin.Add(*this, [this](const SceneObject& other) {
        // An object is listed once even if its contact begins again.
        if (!IS_touch(other))
            listGOB_Touch.emplace_back(other);
    });
    body->onContactEnd.Add(*this, [this](const SceneObject& other) {
        // Entries whose object is gone are cleared out along the way.
        std::erase_if(listGOB_Touch, [&](const auto& each) { return !each || each.Get() == &other; });
    });
}

} // namespace cog
