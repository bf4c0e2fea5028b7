#pragma once

#include "engine/physics3d/body3d.h"
#include "foundation/states/scene_state.h"
#include "kits/hero/hero.h"

#include <optional>

namespace cog {

/// Drives the hero's body over the ground with eased speed and direction, and holds it back while it still
/// faces away from where it is going.
class HeroMover_Std : public HeroMover, public IHeroMover, public IOnUpdate, public IOnFixedUpdate {
public:
    /// The speed factor over one range of angles between the facing and the direction of movement.
    struct StructHeroRot {
        Vector2 minMaxAngle;
        /// The factors at those two angles.
        Vector2 minMaxKofSpeed;
        /// The first factor holds for the whole range.
        bool isminMaxKofSpeed_rovni = false;
    };

    HeroMover& Init(Hero& owner) override;
    void Set_Direction2_need(Vector2 direction) override;
    void Set_Speed01_need(float speed01) override;

    void Do(IOnUpdate::Tag, float timeDelta) override;
    void Do(IOnFixedUpdate::Tag) override;
    void OnEnable() override;

    Body3D* myRigidbody = nullptr;
    float maxSpeed = 1;

    // The rates of easing are per second.
    bool isUseFadeUP_Speed01 = true;
    float useFadeUP_Speed01 = 2;
    bool isUseFadeDown_Speed01 = true;
    float useFadeDown_Speed01 = 3;
    bool isUseFade_Direction2 = true;
    /// True eases the direction along a straight line, false eases its heading.
    bool isUseFade_Direction2_Line_OR_Round = true;
    float useFade_Direction2_Line = 5;
    float useFade_Direction2_Round = 360;

    /// Whether the turn table below scales the velocity.
    bool isDependency_HeroRot = true;
    std::vector<StructHeroRot> structHeroRotS = {
        {{0, 15}, {1, 1}, true},
        {{15, 90}, {1, 0.2f}, false},
        {{90, 181}, {0, 0}, true},
    };

    bool isMove = false;
    float speed01_need = 0;
    float speed01_now = 0;
    Vector2 direction2_need;
    Vector2 direction2_now;

private:
    void EaseSpeed(float timeDelta);
    Vector2 EasedDirection(float timeDelta) const;
    /// Nothing when no row of the turn table covers the angle.
    std::optional<float> TurnFactor() const;

    Injected<ISceneState> sceneState{this};
};

} // namespace cog
