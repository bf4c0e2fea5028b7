/*
 * Turns each newly asked direction into a heading in degrees, then either snaps the object to it
 * or gives it to an angle tracker, whose callback rotates the object. Init creates that tracker,
 * so it comes before the first direction.
 */
#include "kits/hero/hero_rot.h"

#include "foundation/helpers/matt.h"

namespace cog {
namespace {

constexpr float turnFadeSeconds = 0.3f;

} // namespace

HeroRot& HeroRot_Std::Init(Hero& owner) {
    InitComponent(owner);
    direction2Now = Get_Direction2_now();
    // Without this, a second Init would leave the former tracker ticking and turning the same
    // object.
    DisposeTracker();
    doMatt_angle = doMattManager->Create_DoMatt_angle();
    doMatt_angle->Init(Matt::Get_cornerFromVektor(direction2Now), useTern_speed,
                       [this](float heading) { DoMatt_newPos(heading); });
    doMatt_angle->Set_Fade(turnFadeSeconds);
    return *this;
}

void HeroRot_Std::Set_Direction2_need(Vector2 direction) {
    // Repeating the last request in mid-turn changes nothing.
    if (!isComponentWork || AreSame(direction2Now, direction))
        return;
    direction2Now = direction;
    const float heading = Matt::Get_cornerFromVektor(direction);
    if (isUseTern)
        doMatt_angle->Set_need(heading);
    else
        DoMatt_newPos(heading);
}

Vector2 HeroRot_Std::Get_Direction2_now() const {
    return Matt::Vector2_XZ(Object().Forward());
}

void HeroRot_Std::DisposeTracker() {
    if (doMatt_angle)
        doMatt_angle->Dispose();
}

} // namespace cog
