#pragma once

#include "foundation/base/abstract_service.h"
#include "kits/pooling/live_set.h"
#include "kits/projectiles/abstract_bullet.h"

namespace cog {

/// Shoots projectiles and settles their hits. Hits and removals of one that is not live are ignored.
class IBulletManager {
public:
    virtual ~IBulletManager() = default;

    /// In units per second, while steered.
    virtual float SPEED_BULLET() const = 0;
    /// How far above the finish the aim starts.
    virtual float OFFSE_UP() const = 0;
    /// How far the aim sinks with each physics step.
    virtual float SPEED_DOWN() const = 0;

    /// `paret`, if there is one, carries the projectile while it is steered.
    virtual void Shot(Vector3 posStart, Vector3 posFinish, SceneObject* paret) = 0;
    virtual void BulletHitTarget(AbstractBullet& bullet, SceneObject& GOB_Target) = 0;
    /// The projectile reacts to the first object alone, and every target in the list is told. Nulls are
    /// skipped.
    virtual void BulletHitTargetS(AbstractBullet& bullet, std::span<SceneObject* const> GOB_TargetS) = 0;
    virtual void DelBullet(AbstractBullet& bullet) = 0;
};

/// Keeps the live projectiles, none of which ends by age or distance.
class BulletManager : public AbstractService<IBulletManager>, public IBulletManager {
public:
    using WhereTargetBullet = cog::WhereTargetBullet;

    float SPEED_BULLET() const override { return speed_bullet; }
    float OFFSE_UP() const override { return offset_up; }
    float SPEED_DOWN() const override { return speed_down; }

    void Shot(Vector3 posStart, Vector3 posFinish, SceneObject* paret) override;
    void BulletHitTarget(AbstractBullet& bullet, SceneObject& GOB_Target) override;
    void BulletHitTargetS(AbstractBullet& bullet, std::span<SceneObject* const> GOB_TargetS) override;
    void DelBullet(AbstractBullet& bullet) override { ListActivBullet.Delete(bullet); }

    float speed_bullet = 10;
    float offset_up = 0;
    float speed_down = 0;
    LiveSet<AbstractBullet> ListActivBullet;

private:
    Injected<AbstractBullet::Factory> bulletFactory{this};
};

} // namespace cog
