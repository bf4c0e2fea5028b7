#pragma once

#include "engine/animation/animation_controller.h"
#include "foundation/states/scene_state.h"
#include "kits/crowd/zones.h"

namespace cog {

/// A pedestrian. It draws its model, its speeds and its props when it first wakes, and keeps them for good.
class Passer : public AbstractPasser, public IOnUpdate {
public:
    /// The prop in the right hand.
    enum class Bonus { not_, sword, spear, axe };
    enum class Doing { stand = 10, walk = 20, run = 30 };

    void Run(ZonaPasser& fromZP, ZonaPasser& toZP) override;
    void Walk(ZonaPasserWalk& ZPW) override;
    void Dispose() override;

    /// Picks one of the animations for what it is doing.
    void Anim();
    /// Puts the props into the model's hands.
    void Bonus_Init(SceneObject& model);
    void Bonus_Show() { SetPropsActive(true); }
    void Bonus_Hide() { SetPropsActive(false); }

    void Do(IOnUpdate::Tag, float timeDelta) override;
    void OnWake() override;
    void OnEnable() override { Observe(sceneState->OnUpdate); }

    /// Each has an animation controller and the bones down to both hands.
    std::vector<Template> ModelS;
    Template PrefabBonusSword;
    Template PrefabBonusSpear;
    Template PrefabBonusAxe;
    /// The shield, for the left hand.
    Template PrefabBonusShit;

    float SPEED_RUN = 0;
    float SPEED_WALK = 0;
    Bonus bonus = Bonus::not_;
    bool isBonusShit = false;
    Doing doing = Doing::stand;
    Vector3 pointFinish;

private:
    const Template* RightHandProp() const;
    void SetPropsActive(bool active);
    void HeadFor(Vector3 point);
    /// Moves towards `pointFinish`, and returns the squared distance that is left.
    float Advance(float step);
    void RunOn();

    Injected<ISceneState> sceneState{this};
    Injected<Container> diContainer{this};
    Ref<AnimationController> passer_animator;
    Ref<SceneObject> Bonus1;
    Ref<SceneObject> BonusShit;
    bool isDoingRun = false;
    bool isDoingWalk = false;
    Ref<ZonaPasser> I_TO_ZonaPasser;
    Ref<ZonaPasserWalk> I_ZonaPasserWalk;
};

} // namespace cog
