#pragma once

// The smallest complete kit of pooled objects, and the model for a new one.

#include "foundation/base/abstract_service.h"
#include "kits/pooling/live_set.h"
#include "kits/pooling/pooled.h"

namespace cog {

/// What the kit's pool hands out.
class AbstractEEE : public Pooled<AbstractEEE> {
public:
    virtual void Do1() = 0;
};

/// The kit's one object. It has nothing to do and nothing to reset.
class EEE : public AbstractEEE {
public:
    void Do1() override {}
};

/// Fills the kit's pool.
class EEEFactory : public PoolInstaller<AbstractEEE::Factory, 100> {
public:
    Template& PrefabEEE = prefab;
};

/// The kit's settings, of which there are none.
struct EEEConfig {};

/// Makes and ends the kit's objects.
class IEEEManager {
public:
    virtual ~IEEEManager() = default;

    virtual void Creat() = 0;
    /// Does nothing to an object that is not live.
    virtual void Del(AbstractEEE& eee) = 0;
};

/// Keeps the live objects, so that none is returned twice.
class EEEManager : public AbstractService<IEEEManager>, public IEEEManager {
public:
    void Creat() override { ListEEE.Add(eeeFactory->Create()); }
    void Del(AbstractEEE& eee) override { ListEEE.Delete(eee); }

    LiveSet<AbstractEEE> ListEEE;

private:
    Injected<AbstractEEE::Factory> eeeFactory{this};
};

} // namespace cog
