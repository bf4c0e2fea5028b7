#pragma once

#include "engine/physics3d/collider3d.h"
#include "foundation/states/scene_state.h"
#include "kits/effects/fire.h"
#include "kits/projectiles/bullet_manager.h"

namespace cog {

/// The flight that all projectiles share: steered at an aim that sinks a little with each physics step, and
/// free once they come near it or hit something.
class SteeredBullet : public AbstractBullet, public IOnFixedUpdate {
public:
    void OnSpawned(const ParamBulletFactory& paramBulletFactory, ObjectPool& from) override;
    void Dispose() override;
    Vector3 GetPos() const override { return Object().Position(); }

    void Do(IOnFixedUpdate::Tag) override { SetVelocity(); }
    void OnWake() override;
    void OnEnable() override { Observe(state->OnFixedUpdate); }

    /// Whether it is being steered.
    bool isNeedVelosity = false;
    /// Whether it still reacts to targets.
    bool isActiv = true;

protected:
    /// Ends the steering, if it has not ended.
    void EndVelocity();
    /// Bursts into fire; unless overridden, that is its end.
    virtual void Boom();
    void Remove() { bulletManager->DelBullet(*this); }

    /// The body's event that counts as a hit.
    virtual Event<Collider3D&>& Hits() { return _rigidbody->onContact; }
    virtual void ReportHit(SceneObject& other) { bulletManager->BulletHitTarget(*this, other); }
    /// Whether it turns its forward axis to the aim while it is steered.
    virtual bool FacesAim() const { return false; }
    virtual void OnSteeringEnded() { _rigidbody->usesGravity = true; }

    Injected<IBulletManager> bulletManager{this};
    Injected<IFireBoomManager> fireBoomManager{this};
    Body3D* _rigidbody = nullptr;

private:
    /// One step of steering.
    void SetVelocity();

    Injected<ISceneState> state{this};
    Vector3 _posFinish;
};

} // namespace cog
