#pragma once

#include "engine/physics3d/body3d.h"
#include "foundation/base/abstract_service.h"
#include "kits/pooling/live_set.h"
#include "kits/pooling/pooled.h"

namespace cog {

/// A corpse from a pool.
class AbstractDead : public Pooled<AbstractDead> {
public:
    /// Puts it at a point of the world and flings it along `dir`, whose length does not matter.
    virtual void Fly(Vector3 posMir, Vector3 dir) = 0;
};

/// A corpse that is left to physics. It keeps its rotation and spin from one use to the next.
class Dead : public AbstractDead {
public:
    void Fly(Vector3 posMir, Vector3 dir) override {
        Object().SetPosition(posMir);
        _rigidbody->velocity = Normalized(dir) * flingSpeed;
    }

    void OnWake() override { _rigidbody = &Object().Get<Body3D>(); }

private:
    static constexpr float flingSpeed = 20;

    Body3D* _rigidbody = nullptr;
};

/// Fills the pool of corpses.
class DeadFactory : public PoolInstaller<AbstractDead::Factory, 100> {
public:
    Template& PrefabDead = prefab;
};

/// Flings corpses, which stay until they are deleted.
class IDeadManager {
public:
    virtual ~IDeadManager() = default;

    virtual void Creat(Vector3 posMir, Vector3 dir) = 0;
    /// Does nothing to a corpse that is not live.
    virtual void Del(AbstractDead& dead) = 0;
};

/// Keeps the corpses that lie about.
class DeadManager : public AbstractService<IDeadManager>, public IDeadManager {
public:
    void Creat(Vector3 posMir, Vector3 dir) override {
        AbstractDead& dead = deadFactory->Create();
        dead.Fly(posMir, dir);
        ListDead.Add(dead);
    }
    void Del(AbstractDead& dead) override { ListDead.Delete(dead); }

    LiveSet<AbstractDead> ListDead;

private:
    Injected<AbstractDead::Factory> deadFactory{this};
};

} // namespace cog
