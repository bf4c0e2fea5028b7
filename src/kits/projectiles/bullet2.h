#pragma once

#include "foundation/states/scene_state.h"
#include "kits/pooling/live_set.h"
#include "kits/pooling/pooled.h"

// The lighter kit of projectiles: no physics and no targets, only a straight line.

namespace cog {

/// The arguments of one shot.
struct ParamBullet2Factory {
    Vector3 posStart;
    Vector3 posFinish;
};

/// A straight projectile from a pool.
class AbstractBullet2 : public Pooled<AbstractBullet2, ParamBullet2Factory> {};

/// Shoots straight projectiles. Removing one that is not live does nothing.
class IBullet2Manager {
public:
    virtual ~IBullet2Manager() = default;

    /// In units per second.
    virtual float SPEED_BULLET() const = 0;
    virtual void Shot(Vector3 posStart, Vector3 posFinish) = 0;
    /// Removes it.
    virtual void Bullet2HitTarget(AbstractBullet2& bullet) = 0;
    virtual void DelBullet2(AbstractBullet2& bullet) = 0;
};

/// Flies to its finish without turning, and ends when it comes near.
class Bullet2_std : public AbstractBullet2, public IOnUpdate {
public:
    void OnSpawned(const ParamBullet2Factory& paramBullet2Factory, ObjectPool& from) override;
    void Dispose() override;

    void Do(IOnUpdate::Tag, float timeDelta) override;
    void OnEnable() override { Observe(state->OnUpdate); }

private:
    Injected<IBullet2Manager> bulletManager{this};
    Injected<ISceneState> state{this};
    Vector3 _posFinish;
    bool isFly = true;
};

/// Fills the pool of straight projectiles.
class Bullet2Factory : public PoolInstaller<AbstractBullet2::Factory, 50> {};

/// Keeps the straight projectiles that are in flight.
class Bullet2Manager : public AbstractService<IBullet2Manager>, public IBullet2Manager {
public:
    float SPEED_BULLET() const override { return speed_bullet; }
    void Shot(Vector3 posStart, Vector3 posFinish) override {
        ListActivBullet2.Add(bullet2Factory->Create({posStart, posFinish}));
    }
    void Bullet2HitTarget(AbstractBullet2& bullet) override { DelBullet2(bullet); }
    void DelBullet2(AbstractBullet2& bullet) override { ListActivBullet2.Delete(bullet); }

    float speed_bullet = 30;
    LiveSet<AbstractBullet2> ListActivBullet2;

private:
    Injected<AbstractBullet2::Factory> bullet2Factory{this};
};

} // namespace cog
