/*
 * Sets up a pool for each kind of effect and shows effects from them. Installing binds each pool's
 * factory under its kind's name, waking fills the pools, and `Show` takes an effect from the
 * matching one and places it.
 */
#include "kits/effects/effect_manager.h"

#include "engine/core/enum_names.h"

namespace cog {

void AbstractEffect::Hide() {
    // An effect without a pool has already ended, so a second call does nothing.
    if (pool)
        Dispose();
}

void EffectFactory::Install(Container& container) {
    for (const EffectSablon& sablon : effectSablonS) {
        KindPool& kind = pools.emplace_back();
        kind.size = sablon.poolSize;
        kind.factory.Configure(container, sablon.prefabEffect, Object());
        // The name must equal the string by which `EffectManager` injects the factory, so renaming
        // an enumerator means changing that string too.
        container.Bind<AbstractEffect::Factory>(kind.factory, EnumName(sablon.typeEffect));
    }
}

void EffectFactory::OnWake() {
    for (KindPool& kind : pools)
        kind.factory.Fill(kind.size);
}

AbstractEffect* EffectManager::Show(TypeEffect typeEffect, Vector3 pos) {
    AbstractEffect::Factory* factory = FactoryOf(typeEffect);
    if (!factory)
        return nullptr;
    AbstractEffect& effect = factory->Create();
    effect.Show(pos);
    return &effect;
}

AbstractEffect::Factory* EffectManager::FactoryOf(TypeEffect typeEffect) const {
    switch (typeEffect) {
    case TypeEffect::DropWater: return DropWater_Factory.Get();
    case TypeEffect::Toxic: return Toxic_Factory.Get();
    }
    return nullptr;
}

} // namespace cog
