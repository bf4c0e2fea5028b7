#include "engine/injection/pool.h"

#include <algorithm>
#include <stdexcept>

namespace cog {

void ObjectPool::Configure(Container& injectFrom, Template from, SceneObject& waitUnder) {
    container = &injectFrom;
    source = std::move(from);
    home = &waitUnder;
}

void ObjectPool::Fill(int count) {
    while (FreeCount() < count)
        waiting.push_back(
            &container->Instantiate(source, home, [](SceneObject& copy) { copy.SetActive(false); }));
}

SceneObject& ObjectPool::HandOut() {
    Fill(1);
    SceneObject& object = *waiting.back();
    waiting.pop_back();
    object.SetActive(true);
    return object;
}

void ObjectPool::RequireHandedOut(const SceneObject& object) const {
    if (std::ranges::find(waiting, &object) != waiting.end())
        throw std::logic_error(object.Path() + " was returned to its pool twice");
}

void ObjectPool::TakeBack(SceneObject& object) {
    object.SetActive(false);
    // With its local pose it would come back shrunk from under a scaled parent, and more so with each use.
    object.SetParent(*home, Keep::WorldPose);
    waiting.push_back(&object);
}

} // namespace cog
