#pragma once

#include "foundation/base/abstract_behaviour.h"

#include <functional>

namespace cog {

class AnimationClip;
class ClipPlayer;

/// Shows what a unit is doing. `dur` is the seconds over which one motion fades into the next.
class UnitAnim : public AbstractBehaviour {
public:
    virtual void Init(SceneObject& GOB_vizual) = 0;
    virtual void Set_Idle(float dur) = 0;
    virtual void Set_Run(float dur) = 0;
    /// No rule may wait for `callbackEnd`: it need never come.
    virtual void Set_Attack(float dur, std::function<void()> callbackEnd) = 0;
};

/// For a unit that never moves.
class UnitAnim_Not : public UnitAnim {
public:
    void Init(SceneObject&) override {}
    void Set_Idle(float) override {}
    void Set_Run(float) override {}
    void Set_Attack(float, std::function<void()>) override {}
};

/// Plays three clips on the `ClipPlayer` of the unit's look.
class UnitAnim_Unit : public UnitAnim {
public:
    void Init(SceneObject& GOB_vizual) override;
    void Set_Idle(float dur) override;
    void Set_Run(float dur) override;
    void Set_Attack(float dur, std::function<void()> callbackEnd) override;

    /// Each of these names begins with the Cyrillic letter U+0441, which looks like a Latin c.
    const AnimationClip* сlip_idel = nullptr;
    const AnimationClip* сlip_run = nullptr;
    const AnimationClip* сlip_attack = nullptr;

private:
    ClipPlayer* myAnimPlayer = nullptr;
};

} // namespace cog
