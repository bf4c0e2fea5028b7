/*
 * Each container keeps a flat list of bindings keyed by type and id, and a lookup that misses
 * there climbs through `parent` until the chain ends. Components are reached through a linked list
 * of slots, which each slot joins in its own constructor and injection later walks. Instantiating
 * builds an object, lets the caller prepare it, and only then passes it to `Lifecycle::Launch`.
 */
#include "engine/injection/container.h"

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

#include <fmt/format.h>

#include <stdexcept>

namespace cog {

// Becomes the new head of the owner's list and keeps the old head as `next`, so slots are walked
// in reverse order of construction.
InjectionSlot::InjectionSlot(Component* owner, const TypeKey& type, std::string_view id, bool isOptional)
    : type(type), id(id), isOptional(isOptional), next(std::exchange(owner->firstSlot, this)) {}

Container::Container(SceneObject& owner) : owner(owner) {
    Bind<Container>(*this);
}

SceneObject& Container::Instantiate(const Template& source, SceneObject* under, const Recipe& prepare) {
    SceneObject& object = (under ? *under : owner.SceneRoot()).Build(source);
    Lifecycle::DiscardOnFailure(object, [&] {
        if (prepare)
            prepare(object);
        Lifecycle::Launch(object, this);
    });
    return object;
}

SceneObject& Container::Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                                    SceneObject* under) {
    // The pose is set in the prepare step, so the object is in place before it is launched.
    return Instantiate(source, under, [&](SceneObject& object) {
        object.SetPosition(position);
        object.SetRotation(rotation);
    });
}

void Container::Inject(Component& component) const {
    // Every slot is filled before the first is checked, so a throw still leaves the others with
    // what was found.
    InjectAvailable(component);
    for (const InjectionSlot* slot = component.firstSlot; slot; slot = slot->next)
        if (!slot->instance && !slot->isOptional)
            ThrowMissing(slot->type, slot->id, component.Describe());
}

void Container::InjectAvailable(Component& component) const {
    for (InjectionSlot* slot = component.firstSlot; slot; slot = slot->next)
        slot->instance = Find(slot->type, slot->id);
}

void Container::Add(const TypeKey& type, std::string_view id, void* instance) {
    // Looks at this container alone, so a binding may hide an equal one further up.
    for (const Binding& binding : bindings)
        if (binding.type == &type && binding.id == id)
            throw std::logic_error(fmt::format("{} is bound twice in {}", type.name, owner.Path()));
    bindings.push_back({&type, std::string(id), instance});
}

void* Container::Find(const TypeKey& type, std::string_view id) const {
    for (const Binding& binding : bindings)
        if (binding.type == &type && binding.id == id)
            return binding.instance;
    return parent ? parent->Find(type, id) : nullptr;
}

void Container::ThrowMissing(const TypeKey& type, std::string_view id, std::string_view neededBy) {
    const std::string suffix = id.empty() ? "" : fmt::format(" \"{}\"", id);
    throw std::logic_error(fmt::format("{} needs {}{}, which is not bound", neededBy, type.name, suffix));
}

} // namespace cog
