#pragma once

#include "foundation/base/abstract_service.h"
#include "kits/pooling/pooled.h"

#include <list>

namespace cog {

enum class TypeEffect { DropWater = 10, Toxic = 11 };

/// A short visual effect from a pool. Its timers end with its use, so none of them reaches the next.
class AbstractEffect : public Pooled<AbstractEffect> {
public:
    /// Places it. An override calls this one first.
    virtual void Show(Vector3 pos) { Object().SetPosition(pos); }
    /// Ends it and returns it to its pool, unless it has ended already. An override calls this one last.
    virtual void Hide();

private:
    using Pooled::Dispose;
};

/// The template of one kind of effect, and how many copies wait from the start.
struct EffectSablon {
    TypeEffect typeEffect;
    Template prefabEffect;
    int poolSize;
};

/// Fills one pool for each kind of effect, bound under the kind's name.
class EffectFactory : public Installer {
public:
    void Install(Container& container) override;
    void OnWake() override;

    /// Lists both kinds, each once.
    std::vector<EffectSablon> effectSablonS;

private:
    struct KindPool {
        AbstractEffect::Factory factory;
        int size = 0;
    };

    /// A list, since the bindings point into it.
    std::list<KindPool> pools;
};

/// Shows effects at points of the world.
class IEffectManager {
public:
    virtual ~IEffectManager() = default;

    /// Null for a value that is no kind. An effect that does not end itself is the caller's to hide.
    virtual AbstractEffect* Show(TypeEffect typeEffect, Vector3 pos) = 0;
};

/// Takes each effect from the pool of its kind, and keeps no record of it.
class EffectManager : public AbstractService<IEffectManager>, public IEffectManager {
public:
    AbstractEffect* Show(TypeEffect typeEffect, Vector3 pos) override;

private:
    AbstractEffect::Factory* FactoryOf(TypeEffect typeEffect) const;

    Injected<AbstractEffect::Factory> DropWater_Factory{this, "DropWater"};
    Injected<AbstractEffect::Factory> Toxic_Factory{this, "Toxic"};
};

} // namespace cog
