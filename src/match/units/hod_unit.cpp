/*
 * Runs a unit's behaviours as a state machine. HodUnitCC::Init adopts those found among the
 * children and enters HodUnit_Begin, and from then on SwitchTo leaves the old one before it enters
 * the new. Both behaviours here turn the unit into a ghost on entry.
 */
#include "match/units/hod_unit.h"

#include "foundation/phases/first_of_type.h"
#include "foundation/subjects/game_subject.h"
#include "match/units/unit_anim.h"
#include "match/units/unit_one.h"

namespace cog {

void HodUnit::BecomeSolid() const {
    GameSubject& subject = *unitOne->gameSubject;
    subject.cs_Rigidbody2D->Set_Rigidbody2D_Dynamic();
    subject.cs_Collider2D.value().Set_BodyPhysical_YES();
}

void HodUnit::BecomeGhost() const {
    GameSubject& subject = *unitOne->gameSubject;
    subject.cs_Collider2D.value().Set_BodyPhysical_NO();
    subject.cs_Rigidbody2D->Set_Rigidbody2D_Kinematic();
    // A subject may come without cs_Move, whereas its collider is required.
    if (subject.cs_Move)
        subject.cs_Move->StopMove();
}

void HodUnit_Begin::Enter() {
    BecomeGhost();
    unitOne->unitAnim->Set_Idle(0.1f);
}

void HodUnit_Die::Enter() {
    // The forecast is set along with the real values, so that the two agree on the death.
    unitOne->health = unitOne->health_future = 0;
    unitOne->isAlive = unitOne->isAlive_future = false;
    BecomeGhost();
}

void HodUnitCC::Init(UnitOne& unitOne1) {
    unitOne = &unitOne1;
    // Keeps a repeated Init from listing the same behaviours twice.
    list_HodUnit.clear();
    for (HodUnit* hod : Object().FindAllInChildren<HodUnit>())
        Adopt(*hod);
    current_HodUnit = &FirstOfType<HodUnit_Begin>(list_HodUnit);
    current_HodUnit->Enter();
}

void HodUnitCC::OnDestroy() {
    for (HodUnit* hod : list_HodUnit)
        hod->Dispose();
}

HodUnit& HodUnitCC::Adopt(HodUnit& hod) {
    hod.Init(*unitOne);
    return *list_HodUnit.emplace_back(&hod);
}

void HodUnitCC::SwitchTo(HodUnit& hod) {
    current_HodUnit->Exit();
    // Set before Enter, so that code called from there already sees the new behaviour as current.
    current_HodUnit = &hod;
    hod.Enter();
}

} // namespace cog
