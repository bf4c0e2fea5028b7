#pragma once

#include "foundation/observers/observer_list.h"

#include <type_traits>

namespace cog {

/// The subscriptions of one subscriber, which end together: at `Clear`, or at the latest with the manager.
class ObserverHandleManager {
public:
    ObserverHandleManager() = default;
    ObserverHandleManager(const ObserverHandleManager&) = delete;
    ObserverHandleManager& operator=(const ObserverHandleManager&) = delete;
    ~ObserverHandleManager() { Clear(); }

    template <class T>
    ObserverHandle Observe(ObserverList<T>& observable, std::type_identity_t<T>& observer) {
        ObserverHandle& handle = Alloc();
        observable.Add(handle, observer);
        return handle;
    }

    template <class T>
    void Observe(ObserverHandle& handle, ObserverList<T>& observable, std::type_identity_t<T>& observer) {
        handle = Observe(observable, observer);
    }

    void Add(const ObserverHandle& handle) { handles.push_back(handle); }
    /// Adds an unattached handle, to be given to a list before the manager is used again.
    ObserverHandle& Alloc() { return handles.emplace_back(); }

    /// Ends one subscription.
    void Unobserve(ObserverHandle handle);
    /// Ends every subscription, in the order in which they were taken.
    void Clear();

private:
    std::vector<ObserverHandle> handles;
};

} // namespace cog
