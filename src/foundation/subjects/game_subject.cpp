/*
 * Builds the chosen parts once, steps the mover on physics steps and disposes the parts once. Init
 * runs on waking or when called; Dispose does nothing before it.
 */
#include "foundation/subjects/game_subject.h"

namespace cog {

void GameSubject::Init() {
    if (std::exchange(isInit, true))
        return;
    // An earlier UnInit may have set this, which would keep the mover from stepping.
    isDel = false;
    if (isRigidbody2D)
        cs_Rigidbody2D.emplace(*this);
    if (isCollider2D)
        cs_Collider2D.emplace(*this);
    if (isRot)
        cs_Rot.emplace(*this);
    // The mover takes its body from cs_Rigidbody2D, so that part must be built first.
    if (isMove)
        cs_Move.emplace(*this);
    if (isTouch) {
        cs_Touch = Object().Find<CS_Touch>();
        if (!cs_Touch)
            cs_Touch = &Object().Add<CS_Touch>();
        cs_Touch->Init(*this);
    }
}

void GameSubject::UnInit() {
    if (isDel)
        return;
    Dispose();
    isDel = true;
}

void GameSubject::Dispose() {
    if (!isInit || std::exchange(isDispose, true))
        return;
    if (cs_Rigidbody2D)
        cs_Rigidbody2D->Dispose();
    if (cs_Collider2D)
        cs_Collider2D->Dispose();
    if (cs_Rot)
        cs_Rot->Dispose();
    if (cs_Move)
        cs_Move->Dispose();
    if (cs_Touch)
        cs_Touch->Dispose();
}

void GameSubject::OnWake() {
    if (isInitAwake)
        Init();
}

void GameSubject::OnPhysicsStep() {
    if (cs_Move && isMove && !isDel)
        cs_Move->Step();
}

} // namespace cog
