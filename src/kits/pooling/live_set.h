#pragma once

#include "engine/core/ref.h"

#include <algorithm>
#include <vector>

namespace cog {

/// The objects that a manager has handed out, each once and in order of arrival. One that is destroyed drops
/// out by itself.
template <class T>
class LiveSet {
public:
    T& Add(T& item) { return Add(item, item); }

    /// For an interface, which stays for as long as `whole` lives.
    T& Add(T& item, const Tracked& whole) {
        std::erase_if(items, [](const Ref<T>& entry) { return !entry; });
        if (!Contains(item))
            items.emplace_back(&item, &whole);
        return item;
    }

    /// False when it was not there.
    bool Remove(const T& item) {
        return std::erase_if(items, [&](const Ref<T>& entry) { return entry.Get() == &item; }) > 0;
    }

    /// Removes the object and then disposes of it; one that is not in the set is left alone.
    void Delete(T& item) {
        if (Remove(item))
            item.Dispose();
    }

    bool Contains(const T& item) const {
        return std::ranges::find(items, &item, &Ref<T>::Get) != items.end();
    }
    int Count() const { return static_cast<int>(std::ranges::count_if(items, &Ref<T>::Get)); }

    /// A copy, so the set may change while the caller goes through it.
    std::vector<T*> Items() const {
        std::vector<T*> alive;
        for (const Ref<T>& entry : items)
            if (entry)
                alive.push_back(entry.Get());
        return alive;
    }

private:
    std::vector<Ref<T>> items;
};

} // namespace cog
