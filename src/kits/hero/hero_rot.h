#pragma once

#include "kits/hero/hero.h"
#include "kits/motion/do_matt_manager.h"

namespace cog {

/// Turns its object to the wanted heading, the shorter way, picking up speed at the start of each turn.
class HeroRot_Std : public HeroRot, public IHeroRot {
public:
    HeroRot& Init(Hero& owner) override;
    void Set_Direction2_need(Vector2 direction) override;
    Vector2 Get_Direction2_now() const override;

    /// Faces this heading at once.
    void DoMatt_newPos(float value) { Object().SetEuler({0, value, 0}); }

    void OnDestroy() override { DisposeTracker(); }

    /// False snaps to each new heading.
    bool isUseTern = true;
    /// In degrees per second.
    float useTern_speed = 360;

private:
    void DisposeTracker();

    Injected<IDoMattManager> doMattManager{this};
    std::shared_ptr<DoMatt_angle> doMatt_angle;
    /// The facing that was last asked for.
    Vector2 direction2Now{0, 1};
};

} // namespace cog
