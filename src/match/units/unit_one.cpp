/*
 * Sets a unit up from its stat table, hands it to the way of fighting of its family, and takes it
 * through damage to death. `Init` must run before the other methods, because it fills the pointers
 * to body, behaviour and look that they use. Death takes the unit out of the battle at once, while
 * its object stays in sight for the closing tweens until `Dispose` hides it.
 */
#include "match/units/unit_one.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics2d/body2d.h"
#include "engine/runtime/layers.h"
#include "foundation/helpers/rand.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/subjects/game_subject.h"
#include "match/army/unit_mm.h"
#include "match/units/hod_unit_fight.h"
#include "match/units/unit_anim.h"
#include "progress/savers/unit_saver.h"

#include <stdexcept>

namespace cog {

void UnitOne::Init(bool isMy1, TypeUnit typeUnit1) {
    isMy = isMy1;
    typeUnit = typeUnit1;
    unitTable = &unitSaver->Get_UnitTable(typeUnit);
    damage = unitTable->stat_damage;
    health = health_future = healthMax = unitTable->stat_hp;
    betweenHit = 1 / unitTable->stat_HitsSecond;

    // Must precede `unitAnim->Init` below, which is given the `vizual_Main` chosen here.
    PutOnLook();
    Object().layer = Layers::Named(isMy ? "UnitMy" : "UnitEnemy");

    gameSubject = &Object().GetInChildren<GameSubject>();
    gameSubject->Init();
    body = gameSubject->cs_Rigidbody2D.value().myRigidbody2D;
    speedMove = gameSubject->speedMove;
    unitAnim = &Object().GetInChildren<UnitAnim>();
    unitAnim->Init(*vizual_Main);
    hodUnitCC = &Object().GetInChildren<HodUnitCC>();
    hodUnitCC->Init(*this);
}

void UnitOne::GoFight() {
    using enum TypeUnit;
    switch (unitTable->typeUnit) {
    case Unit_Sword:
    case Unit_Shield:
    case Unit_Sword_Steel:
    case Unit_Shield_Steel:
    case Unit_Sword_Mag:
    case Unit_Shield_Mag: return hodUnitCC->SwitchHod<HodUnit_FightSword>();
    case Unit_Archer:
    case Unit_Archer_Steel:
    case Unit_Archer_Mag: return hodUnitCC->SwitchHod<HodUnit_FightArcher>();
    case Tower_1:
    case Tower_Steel:
    case Tower_Mag: return hodUnitCC->SwitchHod<HodUnit_FightTower>();
    // Breaks out to the throw below, as a value without a case would.
    case not_: break;
    }
    throw std::out_of_range(Describe() + " is of a type that cannot fight");
}

void UnitOne::GoStop() {
    hodUnitCC->SwitchHod<HodUnit_Begin>();
}

void UnitOne::MinusHealth(float minusHealth) {
    if (!isAlive)
        return;
    health -= minusHealth;
    // A remainder of up to 0.01 counts as dead, so a scrap left by float subtraction cannot keep a
    // unit standing.
    if (health <= 0.01f)
        return Die();
    Flash();
    MaybeShow(TypePool::FX_StarBoom2, 15);
}

void UnitOne::Die() {
    if (!isAlive)
        return;
    LeaveBattle();
    MaybeShow(TypePool::FX_StarBoom, 70);
    tween::MoveZ(Object(), -2, 0.8f).Relative();
    // At normal speed this ends after 0.9 seconds, ahead of the one-second timer that runs on real
    // time.
    tween::Scale(Object(), 0, 0.9f).OnComplete([this] { Dispose(); });
    // In case game time has slowed or stopped.
    tween::AfterReal(*this, 1, [this] { Dispose(); });
}

void UnitOne::Dispose() {
    // After `Die` this is the second call, so leaving the battle must bear being repeated.
    LeaveBattle();
    tween::Kill(Object());
    Object().SetActive(false);
}

Vector2 UnitOne::Get_pos2() const {
    return body->Position();
}

void UnitOne::Set_LookTo_Right_Left(bool isRight) {
    vizual_Main->SetLocalScale(isRight ? look_right : look_left);
}

void UnitOne::MaybeShow(TypePool effect, int percent) const {
    if (Rand::Bool(percent))
        poolManager->Get_element(effect, Object().Position());
}

void UnitOne::PutOnLook() {
    vizual_My->SetActive(isMy);
    vizual_Enemy->SetActive(!isMy);
    vizual_Main = isMy ? vizual_My : vizual_Enemy;
    look_left = vizual_Main->LocalScale();
    // Mirrors x alone: a left-facing scale of (2, 2, 1) becomes (-2, 2, 1).
    look_right = look_left * Vector3(-1, 1, 1);

    spriteRendererS_MainVisual = vizual_Main->FindAllInChildren<SpriteRenderer>();
    for (SpriteRenderer* part : spriteRendererS_MainVisual) {
        part->sortingLayer = SortingLayer::Unit;
        part->sortingOrder = 0;
    }
}

void UnitOne::Flash() {
    // Stops a running flash, so that two tweens never write the same amount. A new hit starts
    // again from 1.
    flash.Kill();
    flash = tween::Value(*this, 1, 0, 0.2f, [this](float amount) {
        for (SpriteRenderer* part : spriteRendererS_MainVisual)
            part->flashAmount = amount;
    });
}

void UnitOne::LeaveBattle() {
    hodUnitCC->SwitchHod<HodUnit_Die>();
    unitMM->DilUnit(*this);
}

} // namespace cog
