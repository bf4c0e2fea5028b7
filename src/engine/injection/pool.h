#pragma once

#include "engine/injection/installer.h"

#include <vector>

namespace cog {

/// Copies of one template that wait, inactive, to be handed out. It grows by one when empty and never
/// shrinks.
class ObjectPool {
public:
    /// Says what the copies are made from, what injects them and where they wait.
    void Configure(Container& injectFrom, Template from, SceneObject& waitUnder);
    /// Makes copies until `count` are waiting.
    void Fill(int count);

    /// Tells `item` by its `OnDespawned` and takes its object back. Throws when that is waiting already.
    template <class T>
    void Despawn(T& item) {
        RequireHandedOut(item.Object());
        item.OnDespawned();
        TakeBack(item.Object());
    }

    int FreeCount() const { return static_cast<int>(waiting.size()); }

protected:
    /// Activates a copy and hands it out.
    SceneObject& HandOut();

private:
    void RequireHandedOut(const SceneObject& object) const;
    void TakeBack(SceneObject& object);

    Container* container = nullptr;
    Template source;
    SceneObject* home = nullptr;
    std::vector<SceneObject*> waiting;
};

/// Hands out the `T` components of pooled copies, telling each by `OnSpawned(args..., ObjectPool&)`.
template <class T, class... Args>
class PooledFactory : public ObjectPool {
public:
    T& Create(Args... args) {
        T& item = HandOut().template Get<T>();
        item.OnSpawned(args..., *this);
        return item;
    }
};

/// Binds a `Factory` whose copies of `prefab` wait under this installer's object.
template <class Factory, int DefaultSize>
class PoolInstaller : public Installer {
public:
    void Install(Container& container) override {
        factory.Configure(container, prefab, Object());
        container.Bind<Factory>(factory);
    }

    /// The copies need injecting, so they can be made only once every binding stands.
    void OnWake() override { factory.Fill(poolSize); }

    int poolSize = DefaultSize;
    Template prefab;

private:
    Factory factory;
};

} // namespace cog
