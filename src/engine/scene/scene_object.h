#pragma once

#include "engine/core/ref.h"
#include "engine/core/type_key.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"

#include <memory>
#include <span>
#include <vector>

namespace cog {

class Component;
class Container;

/// Which descendants a search visits. The object it starts from is always searched.
enum class Search { Active, All };

/// What stays the same when an object moves to another parent.
enum class Keep { WorldPose, LocalPose };

/// A set of the component steps that the frame loop keeps lists for.
using Steps = std::uint8_t;
namespace step {
inline constexpr Steps start = 1, physics = 2, frame = 4, late = 8;
}

/// A node of the scene tree: a transform with a name, components and children, all of which it owns.
///
/// An object that a recipe is still building is inert. Afterwards it is *live*: what is added to it then is
/// injected and woken at once.
class SceneObject final : public Tracked, public Transform {
public:
    ~SceneObject() override;

    std::string name;
    std::string tag;
    /// 0 to 31; physics decides by it what collides.
    int layer = 0;

    /// The names from the scene down to this object, for messages.
    std::string Path() const;

    // The tree.

    SceneObject* Parent() const { return parent; }
    std::span<SceneObject* const> Children() const { return children; }
    int SiblingIndex() const { return siblingIndex; }
    /// The root of the scene, or of the surviving context, that this object is in.
    SceneObject& SceneRoot();
    /// The first descendant of this name, active or not; null when there is none.
    SceneObject* FindObject(std::string_view wanted) const;

    /// Adds a last child. One built by a recipe remembers it, and so can serve as a template.
    SceneObject& AddChild(std::string childName, Recipe recipe = {});
    /// What this object was built from; instantiating it makes a fresh copy. Throws if it had no recipe.
    const Template& AsTemplate() const;

    /// Makes this the last child of `newParent`; nothing happens when that is its parent already.
    void SetParent(SceneObject& newParent, Keep keep = Keep::WorldPose);
    /// Moves this among its siblings; an index past the end makes it the last.
    void SetSiblingIndex(int index);

    /// Ends this object and its subtree at the end of the frame.
    void Destroy();

    // Activation.

    bool IsActive() const { return isActive; }
    /// Whether this object is live and it and all its ancestors are active.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    // Injection.

    /// Gives this subtree a context of its own, for the installers within it. For recipes only.
    void MakeContext();
    /// The nearest context at or above this object.
    Container& Context() const;

    // Components. Searches go in hierarchy order, and `T` may be an interface.

    template <class T, class... Args>
    T& Add(Args&&... args);

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// This object's first `T`, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// The first `T` on this object or below it, or null.
    template <class T>
    T* FindInChildren(Search search = Search::Active) const {
        T* match = Find<T>();
        for (auto child = children.begin(); !match && child != children.end(); ++child)
            if ((*child)->isActive || search == Search::All)
                match = (*child)->FindInChildren<T>(search);
        return match;
    }

    /// The nearest `T` on this object or above it, or null.
    template <class T>
    T* FindInParents() const {
        T* match = Find<T>();
        return match || !parent ? match : parent->FindInParents<T>();
    }

    /// Every `T` on this object and below it.
    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::Active) const {
        std::vector<T*> matches;
        Collect(matches, search);
        return matches;
    }

    /// As `Find`, `FindInChildren` and `FindInParents`, for what must be there: they throw when it is not.
    template <class T>
    T& Get() const {
        return Require(Find<T>());
    }
    template <class T>
    T& GetInChildren(Search search = Search::Active) const {
        return Require(FindInChildren<T>(search));
    }
    template <class T>
    T& GetInParents() const {
        return Require(FindInParents<T>());
    }

private:
    friend class Container;
    friend class Lifecycle;

    explicit SceneObject(std::string name);

    template <class T>
    void Collect(std::vector<T*>& matches, Search search) const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        for (const SceneObject* child : children)
            if (child->isActive || search == Search::All)
                child->Collect(matches, search);
    }

    template <class T>
    T& Require(T* match) const {
        if (!match)
            ThrowMissing(typeKey<T>);
        return *match;
    }

    [[noreturn]] void ThrowMissing(const TypeKey& type) const;
    /// Adds a child and runs its recipe, leaving it inert.
    SceneObject& Build(Template from);
    void Attach(std::unique_ptr<Component> component, const TypeKey& type, Steps steps);
    void InsertChild(SceneObject& child, std::size_t index);
    void RemoveChild(SceneObject& child);
    void ChildrenChanged(std::size_t renumberFrom);

    SceneObject* parent = nullptr;
    /// Owned. Plain pointers, so that `Children` can hand them out as they are.
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<Container> context;
    std::unique_ptr<Template> source;
    int siblingIndex = 0;
    bool isActive = true;
    bool isActiveInHierarchy = false;
    bool isLive = false;
    bool isSceneRoot = false;
};

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    // A step that `T` merely inherits from `Component` still has that class in its type.
    using Inherited = void (Component::*)();
    constexpr bool skipsStart = requires {
        { &T::OnStart } -> std::same_as<Inherited>;
    };
    constexpr bool skipsPhysics = requires {
        { &T::OnPhysicsStep } -> std::same_as<Inherited>;
    };
    constexpr bool skipsFrame = requires {
        { &T::OnFrame } -> std::same_as<Inherited>;
    };
    constexpr bool skipsLate = requires {
        { &T::OnLateFrame } -> std::same_as<Inherited>;
    };
    constexpr Steps steps = (skipsStart ? 0 : step::start) | (skipsPhysics ? 0 : step::physics) |
                            (skipsFrame ? 0 : step::frame) | (skipsLate ? 0 : step::late);

    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component), typeKey<T>, steps);
    return *component;
}

} // namespace cog
