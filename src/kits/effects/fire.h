#pragma once

#include "engine/particles/particle_emitter.h"
#include "foundation/haptics/vibro_manager.h"
#include "kits/pooling/pooled.h"

namespace cog {

/// Particles that play for as long as they are out of their pool.
template <class Self, class Interface>
class PooledParticles : public Pooled<Self>, public Interface {
public:
    void OnWake() override {
        _particleSystem = &this->Object().template Get<ParticleEmitter>();
        _particleSystem->Stop();
    }

    void OnSpawned(ObjectPool& from) override {
        Pooled<Self>::OnSpawned(from);
        _particleSystem->Play();
    }

    void OnDespawned() override {
        Pooled<Self>::OnDespawned();
        _particleSystem->Stop();
    }

    void Dispose() override { Pooled<Self>::Dispose(); }

private:
    ParticleEmitter* _particleSystem = nullptr;
};

/// A burst as something to return to its pool.
class IFireBoom {
public:
    virtual ~IFireBoom() = default;
    virtual void Dispose() = 0;
};

/// A short burst of fire.
class FireBoom : public PooledParticles<FireBoom, IFireBoom> {};

/// Fills the pool of bursts.
class FireBoomFactory : public PoolInstaller<FireBoom::Factory, 5> {};

/// Shows bursts of fire, which clear themselves away.
class IFireBoomManager {
public:
    virtual ~IFireBoomManager() = default;
    virtual void FireBoom(Vector3 pos) = 0;
};

/// Gives each burst a haptic pulse and two seconds to play.
class FireBoomManager : public AbstractService<IFireBoomManager>, public IFireBoomManager {
public:
    void FireBoom(Vector3 pos) override;

private:
    Injected<cog::FireBoom::Factory> fireBoomFactory{this};
    Injected<IVibroManager> vibroManager{this};
};

/// A lasting fire as something to return to its pool.
class IFireStand {
public:
    virtual ~IFireStand() = default;
    virtual void Dispose() = 0;
};

/// A fire that burns on.
class FireStand : public PooledParticles<FireStand, IFireStand> {};

/// Fills the pool of lasting fires.
class FireStandFactory : public PoolInstaller<FireStand::Factory, 80> {};

/// Lights fires that last as long as the scene.
class IFireStandManager {
public:
    virtual ~IFireStandManager() = default;
    virtual void FireStand(Vector3 pos) = 0;
};

/// Places each fire and never takes it back.
class FireStandManager : public AbstractService<IFireStandManager>, public IFireStandManager {
public:
    void FireStand(Vector3 pos) override { fireStandFactory->Create().Object().SetPosition(pos); }

private:
    Injected<cog::FireStand::Factory> fireStandFactory{this};
};

} // namespace cog
