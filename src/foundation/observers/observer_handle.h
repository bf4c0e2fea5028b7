#pragma once

#include "engine/core/ref.h"

#include <cstdint>

namespace cog {

class IObserverList;

/// Names one subscription. Copies name the same one, and a handle may outlive its list.
class ObserverHandle {
public:
    /// Removes the observer from its list, if it is still there.
    void Dispose() const;

    /// The list that holds the subscription; null when there is none, or none any more.
    IObserverList* List() const;
    /// The subscription's place in its list's dispatch order, or -1.
    int Index() const;

    explicit operator bool() const { return List() != nullptr; }
    bool operator==(const ObserverHandle&) const = default;

private:
    friend class IObserverList;

    Ref<IObserverList> list;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

} // namespace cog
