#pragma once

#include "engine/injection/container.h"
#include "engine/scene/component.h"
#include "feedback/common/kind_map.h"

namespace cog {

/// The idle copies of screen elements by kind, each kind copied from an element placed in the scene. The
/// last one returned is the next one taken, and an empty pool grows by one.
template <class Kind, class Elem>
class ElementPools {
public:
    explicit ElementPools(Component* owner) : diContainer(owner) {}

    /// Makes the first copies of `original`, whose object has a recipe of its own, and puts that away.
    void Register(Kind kind, Elem& original) {
        Pool& pool = pools.Add(kind, {&original.GetObject()});
        for (int i = 0; i < original.countPool(); ++i)
            pool.idle.push_back(&Copy(*pool.original));
        pool.original->SetActive(false);
    }

    /// An idle element, still inactive.
    Elem& Take(Kind kind) {
        Pool& pool = pools.At(kind);
        if (pool.idle.empty())
            return Copy(*pool.original);
        Elem& element = *pool.idle.back();
        pool.idle.pop_back();
        return element;
    }

    void Return(Kind kind, Elem& element) {
        element.OnHide();
        element.GetObject().SetActive(false);
        pools.At(kind).idle.push_back(&element);
    }

private:
    struct Pool {
        SceneObject* original;
        std::vector<Elem*> idle;
    };

    Elem& Copy(const SceneObject& original) {
        SceneObject& copy =
            diContainer->Instantiate(original.AsTemplate(), original.Position(), {}, original.Parent());
        copy.SetLocalScale(1);
        Elem& element = copy.Get<Elem>();
        element.Init();
        copy.SetActive(false);
        return element;
    }

    Injected<Container> diContainer;
    KindMap<Kind, Pool> pools;
};

} // namespace cog
