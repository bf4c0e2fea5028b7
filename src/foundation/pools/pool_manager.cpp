/*
 * Makes copies of template objects ahead of time and lends them out. On waking, each template
 * child gets a pool, filled by MakeCopy; Get_element then takes a copy from the pool of its kind,
 * and DoHide returns it there. Dictionary_IPoolElement keeps the element of every copy, lent or
 * free, and so also tells the pool's own copies from foreign objects.
 */
#include "foundation/pools/pool_manager.h"

#include <fmt/format.h>

#include <stdexcept>

namespace cog {

void PoolManager::OnWake() {
    // Backwards, so that the copies, which become further children, are not taken for templates.
    for (auto i = Object().Children().size(); i-- > 0;) {
        // With three children i runs 2, 1, 0, while new copies take places from 3 up.
        SceneObject& child = *Object().Children()[i];
        if (const auto* element = child.Find<IPoolElement>())
            AddPool(child, *element);
    }
}

void PoolManager::AddPool(SceneObject& base, const IPoolElement& element) {
    const auto [entry, isNew] = pools.try_emplace(element.typePool(), Pool{&base});
    if (!isNew)
        throw std::logic_error(base.Path() + " is a second template of its kind");

    Pool& pool = entry->second;
    for (int i = 0; i < element.countPool(); ++i) {
        SceneObject& copy = MakeCopy(pool, base.Position(), glm::identity<Quaternion>());
        copy.SetActive(false);
        pool.free.push_back(&copy);
    }
    base.SetActive(false);
}

SceneObject& PoolManager::Get_element(TypePool typePool, Vector3 posMir, Quaternion rotMir) {
    Pool& pool = PoolOf(typePool);
    // An empty pool gets one extra copy, which is taken at once and joins the free ones when given
    // back.
    if (pool.free.empty())
        pool.free.push_back(&MakeCopy(pool, posMir, rotMir));
    SceneObject& copy = *pool.free.back();
    pool.free.pop_back();

    // A reused copy is placed while still inactive, so that it does not appear where it was last.
    copy.SetPosition(posMir);
    copy.SetRotation(rotMir);
    copy.SetActive(true);
    Dictionary_IPoolElement.at(&copy)->OnShow();
    return copy;
}

void PoolManager::DoHide(SceneObject& element) {
    const auto entry = Dictionary_IPoolElement.find(&element);
    if (entry == Dictionary_IPoolElement.end())
        throw std::out_of_range(element.Path() + " did not come from the pool");

    IPoolElement& poolElement = *entry->second;
    poolElement.OnHide();
    // The borrower may have moved it under another object.
    element.SetParent(Object());
    element.SetActive(false);
    PoolOf(poolElement.typePool()).free.push_back(&element);
}

PoolManager::Pool& PoolManager::PoolOf(TypePool typePool) {
    const auto entry = pools.find(typePool);
    if (entry == pools.end())
        throw std::out_of_range(
            fmt::format("The pool has no template of kind {}", static_cast<int>(typePool)));
    return entry->second;
}

SceneObject& PoolManager::MakeCopy(const Pool& pool, Vector3 position, Quaternion rotation) {
    SceneObject& copy = diContainer->Instantiate(pool.base->AsTemplate(), position, rotation, &Object());
    auto& element = copy.Get<IPoolElement>();
    element.Init();
    Dictionary_IPoolElement[&copy] = &element;
    return copy;
}

} // namespace cog
