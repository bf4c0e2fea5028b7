#pragma once

#include "foundation/base/abstract_behaviour.h"
#include "foundation/input/touch_manager.h"

// A hero's `Vector2`s lie in the ground plane: x is the world's x and y its z.

namespace cog {

class Hero;

/// Base of a hero's parts, which do nothing until they are started.
class HeroComponent : public AbstractBehaviour {
public:
    virtual void InitComponent(Hero& owner) { hero = &owner; }
    virtual void StartComponent() { isComponentWork = true; }
    virtual void StopComponent() { isComponentWork = false; }

protected:
    Hero* hero = nullptr;
    bool isComponentWork = false;
};

/// The part that moves the hero.
class HeroMover : public HeroComponent {
public:
    virtual void Set_Direction2_need(Vector2 direction) = 0;
    /// As a share of the top speed.
    virtual void Set_Speed01_need(float speed01) = 0;
};

/// The part that turns the hero about the vertical.
class HeroRot : public HeroComponent {
public:
    virtual void Set_Direction2_need(Vector2 direction) = 0;
    virtual Vector2 Get_Direction2_now() const = 0;
};

/// What a hero looks for to get its mover.
class IHeroMover {
public:
    virtual ~IHeroMover() = default;
    virtual HeroMover& Init(Hero& owner) = 0;
};

/// What a hero looks for to get its rotator.
class IHeroRot {
public:
    virtual ~IHeroRot() = default;
    virtual HeroRot& Init(Hero& owner) = 0;
};

/// The root of a hero, which holds its two parts together.
class Hero : public AbstractBehaviour {
public:
    /// Finds the parts on or below this object and initialises them.
    virtual void Init();

    HeroRot* heroRot = nullptr;
    HeroMover* heroMover = nullptr;
};

/// The player's hero, steered by the joystick that trails the finger.
class Hero_PL_Std : public Hero, public IOnTouchJoystick2 {
public:
    /// Also starts the parts.
    void Init() override;

    void Do(IOnTouchJoystick2::Tag, Vector2 offsetJoystick, Vector2 centerJoystickPix) override;

    void OnEnable() override { Observe(touchManager->OnTouchJoystick2); }
    void OnStart() override { Init(); }

private:
    Injected<ITouchManager> touchManager{this};
};

} // namespace cog
