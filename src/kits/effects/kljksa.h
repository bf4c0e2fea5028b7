#pragma once

#include "engine/mesh/material.h"
#include "foundation/base/abstract_service.h"
#include "kits/pooling/pooled.h"

namespace cog {

/// A stain from a pool.
class AbstractKljksa : public Pooled<AbstractKljksa> {
public:
    /// `color` holds red, green and blue.
    virtual void Show(Vector3 pos, Vector3 scale, Vector3 color) = 0;
};

/// A coloured stain at a random heading, which is gone after five seconds.
class Kljksa : public AbstractKljksa {
public:
    void Show(Vector3 pos, Vector3 scale, Vector3 color) override;
    void OnWake() override;

private:
    Ref<Material> _material;
};

/// Fills the pool of stains.
class KljksaFactory : public PoolInstaller<AbstractKljksa::Factory, 30> {};

/// The kit's settings, of which there are none.
struct KljksaConfig {};

/// Leaves stains in the world.
class IKljksaManager {
public:
    virtual ~IKljksaManager() = default;

    virtual void Creat(Vector3 pos, Vector3 scale, Vector3 color) = 0;
    /// Does nothing: a stain returns to its pool by itself.
    virtual void Del(AbstractKljksa& kljksa) = 0;
};

/// Takes stains from their pool, and keeps no record of them.
class KljksaManager : public AbstractService<IKljksaManager>, public IKljksaManager {
public:
    void Creat(Vector3 pos, Vector3 scale, Vector3 color) override {
        kljksaFactory->Create().Show(pos, scale, color);
    }
    void Del(AbstractKljksa&) override {}

private:
    Injected<AbstractKljksa::Factory> kljksaFactory{this};
};

} // namespace cog
