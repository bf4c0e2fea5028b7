#pragma once

#include "foundation/base/observing.h"

namespace cog {

/// Base of the scene components that subscribe to observer lists.
class AbstractBehaviour : public Observing<Component> {
public:
    using Observing::Observe;

    /// Subscribes, and keeps the subscription in `handle` for `Unobserve`.
    template <class O>
    void Observe(ObserverHandle& handle, ObserverList<O>& observable) {
        Observers().Observe(handle, observable, Implementing<O>(*this));
    }

    /// Ends one subscription early; nothing happens when it has ended or never began.
    void Unobserve(const ObserverHandle& handle) { Observers().Unobserve(handle); }
};

} // namespace cog
