/*
 * Connects a hero to its mover and rotator, and turns joystick offsets into a speed share and one
 * unit direction for both.
 */
#include "kits/hero/hero.h"

#include "kits/motion/towards.h"

namespace cog {

void Hero::Init() {
    heroRot = &Object().GetInChildren<IHeroRot>().Init(*this);
    heroMover = &Object().GetInChildren<IHeroMover>().Init(*this);
}

void Hero_PL_Std::Init() {
    Hero::Init();
    heroRot->StartComponent();
    heroMover->StartComponent();
}

void Hero_PL_Std::Do(IOnTouchJoystick2::Tag, Vector2 offsetJoystick, Vector2) {
    if (!heroMover)
        return;
    // A centred stick has no direction to normalise, so only the speed changes and the wanted
    // heading stays.
    if (AreSame(offsetJoystick, Vector2(0)))
        return heroMover->Set_Speed01_need(0);
    const Vector2 direction = Normalized(offsetJoystick);
    heroMover->Set_Speed01_need(glm::length(offsetJoystick));
    heroMover->Set_Direction2_need(direction);
    heroRot->Set_Direction2_need(direction);
}

} // namespace cog
