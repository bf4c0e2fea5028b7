#pragma once

#include "foundation/base/abstract_service.h"
#include "foundation/pools/pool_element.h"

#include <map>
#include <unordered_map>

namespace cog {

/// Lends short-lived objects by kind. A kind without a template, or an object from elsewhere, throws.
class IPoolManager {
public:
    virtual ~IPoolManager() = default;

    SceneObject& Get_element(TypePool typePool, Vector3 posMir) {
        return Get_element(typePool, posMir, glm::identity<Quaternion>());
    }
    virtual SceneObject& Get_element(TypePool typePool, Vector3 posMir, Quaternion rotMir) = 0;
    /// Gives a copy back, once for each time it was taken.
    virtual void DoHide(SceneObject& element) = 0;
};

/// Its templates are its children that have a pool element, each made by `AddChild` with a recipe. A pool
/// grows by one when it is empty and never shrinks.
class PoolManager : public AbstractService<IPoolManager>, public IPoolManager {
public:
    using IPoolManager::Get_element;
    SceneObject& Get_element(TypePool typePool, Vector3 posMir, Quaternion rotMir) override;
    void DoHide(SceneObject& element) override;

    void OnWake() override;

private:
    struct Pool {
        SceneObject* base = nullptr;
        /// The most recently given back is the last, and the next to go.
        std::vector<SceneObject*> free;
    };

    void AddPool(SceneObject& base, const IPoolElement& element);
    Pool& PoolOf(TypePool typePool);
    SceneObject& MakeCopy(const Pool& pool, Vector3 position, Quaternion rotation);

    Injected<Container> diContainer{this};
    std::map<TypePool, Pool> pools;
    std::unordered_map<const SceneObject*, IPoolElement*> Dictionary_IPoolElement;
};

} // namespace cog
