#include "foundation/observers/observer_list.h"

namespace cog {

void ObserverHandle::Dispose() const {
    if (list)
        list->Remove(*this);
}

IObserverList* ObserverHandle::List() const {
    return list && list->Holds(*this) ? list.Get() : nullptr;
}

int ObserverHandle::Index() const {
    return List() ? static_cast<int>(list->slots[slot].index) : -1;
}

void IObserverList::Append(ObserverHandle& handle, void* observer) {
    const auto index = static_cast<std::uint32_t>(observers.size());
    if (index == slots.size()) {
        slots.emplace_back();
        slotOrder.push_back(index);
    }
    observers.push_back(observer);

    handle.list = this;
    handle.slot = slotOrder[index];
    handle.generation = slots[handle.slot].generation;
    slots[handle.slot].index = index;
}

void IObserverList::Remove(const ObserverHandle& handle) {
    if (!Holds(handle))
        return;
    const std::uint32_t index = slots[handle.slot].index;
    ++slots[handle.slot].generation;

    std::swap(slotOrder[index], slotOrder[observers.size() - 1]);
    slots[slotOrder[index]].index = index;
    observers[index] = observers.back();
    observers.pop_back();
}

bool IObserverList::Holds(const ObserverHandle& handle) const {
    return handle.list.Get() == this && slots[handle.slot].generation == handle.generation;
}

} // namespace cog
