#pragma once

#include "engine/scene/component.h"
#include "foundation/observers/observer_handle_manager.h"

namespace cog {

[[noreturn]] void ThrowNotImplemented(const Component& component, const TypeKey& interface);

/// The component as an interface that its class must inherit publicly; throws when it does not.
template <class Interface>
Interface& Implementing(Component& component) {
    auto* match = dynamic_cast<Interface*>(&component);
    if (!match)
        ThrowNotImplemented(component, typeKey<Interface>);
    return *match;
}

/// What behaviours and services share: subscriptions that last until the component is disabled. Subscribe
/// in `OnEnable`.
template <class Base>
class Observing : public Base {
public:
    /// An override must call this one.
    void OnDisable() override { observers_.Clear(); }

    ObserverHandleManager& Observers() { return observers_; }

    /// Subscribes this component, which implements the list's hook.
    template <class O>
    void Observe(ObserverList<O>& observable) {
        observers_.Observe(observable, Implementing<O>(*this));
    }

private:
    ObserverHandleManager observers_;
};

} // namespace cog
