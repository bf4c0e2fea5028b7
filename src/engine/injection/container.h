#pragma once

#include "engine/core/math.h"
#include "engine/core/type_key.h"
#include "engine/scene/template.h"

#include <string>
#include <type_traits>
#include <vector>

namespace cog {

class Component;

/// The bindings of one context: the surviving one, a scene's, or one made with `SceneObject::MakeContext`.
/// What it lacks, it asks of the context above. Every container is bound in itself.
class Container {
public:
    explicit Container(SceneObject& owner);

    /// Binds `T`, which is always spelled out, to `instance`. Binding it twice in one context throws.
    template <class T>
    void Bind(std::type_identity_t<T>& instance, std::string_view id = {}) {
        Add(typeKey<T>, id, &instance);
    }

    template <class T>
    T* TryResolve(std::string_view id = {}) const {
        return static_cast<T*>(Find(typeKey<T>, id));
    }

    /// Throws when `T` is not bound.
    template <class T>
    T& Resolve(std::string_view id = {}) const {
        T* instance = TryResolve<T>(id);
        if (!instance)
            ThrowMissing(typeKey<T>, id, "the caller");
        return *instance;
    }

    /// Builds the template as the last child of `parent` (null: of the scene), injects it from this
    /// container and wakes it. `prepare` runs after the recipe, before any of that.
    SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr,
                             const Recipe& prepare = {});
    /// The same, at a world position and rotation.
    SceneObject& Instantiate(const Template& source, Vector3 position, Quaternion rotation,
                             SceneObject* parent = nullptr);

    /// Fills the component's injected fields; throws, naming both types, when one has no binding.
    void Inject(Component& component) const;
    /// Fills those that have a binding so far.
    void InjectAvailable(Component& component) const;

private:
    friend class Lifecycle;

    struct Binding {
        const TypeKey* type;
        std::string id;
        void* instance;
    };

    void Add(const TypeKey& type, std::string_view id, void* instance);
    void* Find(const TypeKey& type, std::string_view id) const;
    [[noreturn]] static void ThrowMissing(const TypeKey& type, std::string_view id,
                                          std::string_view neededBy);

    SceneObject& owner;
    const Container* parent = nullptr;
    std::vector<Binding> bindings;
};

} // namespace cog
