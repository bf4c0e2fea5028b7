#pragma once

#include "engine/core/type_key.h"

#include <string_view>

namespace cog {

class Component;

/// One field of a component that a container fills before the component wakes.
class InjectionSlot {
public:
    InjectionSlot(const InjectionSlot&) = delete;
    InjectionSlot& operator=(const InjectionSlot&) = delete;

protected:
    InjectionSlot(Component* owner, const TypeKey& type, std::string_view id, bool isOptional);

    void* instance = nullptr;

private:
    friend class Container;

    const TypeKey& type;
    std::string_view id;
    bool isOptional;
    InjectionSlot* next;
};

/// A service that a component needs, declared as `Injected<IWindManager> windManager{this};`. `T` need only
/// be declared. An `id`, which must be a literal, picks one of several bindings of the type.
template <class T, bool IsOptional = false>
class Injected : public InjectionSlot {
public:
    explicit Injected(Component* owner, std::string_view id = {})
        : InjectionSlot(owner, typeKey<T>, id, IsOptional) {}

    T* Get() const { return static_cast<T*>(instance); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return instance != nullptr; }
};

/// A service that a component can do without.
template <class T>
using OptionalInjected = Injected<T, true>;

} // namespace cog
