#include "engine/scene/scene_object.h"

#include "engine/injection/container.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace cog {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    for (const SceneObject* child : children)
        delete child;
}

std::string SceneObject::Path() const {
    return isSceneRoot || !parent ? name : parent->Path() + '/' + name;
}

SceneObject& SceneObject::SceneRoot() {
    return isSceneRoot || !parent ? *this : parent->SceneRoot();
}

SceneObject* SceneObject::FindObject(std::string_view wanted) const {
    for (SceneObject* child : children) {
        if (child->name == wanted)
            return child;
        if (SceneObject* below = child->FindObject(wanted))
            return below;
    }
    return nullptr;
}

SceneObject& SceneObject::AddChild(std::string childName, Recipe recipe) {
    SceneObject& child = Build({std::move(childName), std::move(recipe)});
    if (isLive)
        Lifecycle::DiscardOnFailure(child, [&] { Lifecycle::Launch(child, &Context()); });
    return child;
}

SceneObject& SceneObject::Build(Template from) {
    SceneObject& child = *new SceneObject(from.name);
    InsertChild(child, children.size());
    if (from.recipe) {
        child.source = std::make_unique<Template>(std::move(from));
        Lifecycle::DiscardOnFailure(child, [&] { child.source->recipe(child); });
    }
    return child;
}

const Template& SceneObject::AsTemplate() const {
    if (!source)
        throw std::logic_error(Path() + " cannot be copied: it was not built by a recipe of its own");
    return *source;
}

void SceneObject::SetParent(SceneObject& newParent, Keep keep) {
    if (&newParent == parent)
        return;
    for (const SceneObject* above = &newParent; above; above = above->parent)
        if (above == this)
            throw std::logic_error(Path() + " cannot be moved below itself");

    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    Vector3 scale = WorldScale();
    parent->RemoveChild(*this);
    newParent.InsertChild(*this, newParent.children.size());
    Invalidate();
    if (keep == Keep::WorldPose) {
        const Vector3 inherited = newParent.WorldScale();
        for (int axis = 0; axis < 3; ++axis)
            scale[axis] = inherited[axis] == 0 ? LocalScale()[axis] : scale[axis] / inherited[axis];
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(scale);
    }
    for (const auto& component : components)
        component->OnParentChanged();
    Lifecycle::Current().OrderChanged();
    Lifecycle::Refresh(*this);
}

void SceneObject::SetSiblingIndex(int index) {
    SceneObject& owner = *parent;
    owner.RemoveChild(*this);
    owner.InsertChild(*this, std::min(static_cast<std::size_t>(std::max(index, 0)), owner.children.size()));
    Lifecycle::Current().OrderChanged();
}

void SceneObject::Destroy() {
    Lifecycle::Current().Doom(*this);
}

void SceneObject::SetActive(bool active) {
    if (active == isActive)
        return;
    isActive = active;
    if (parent)
        parent->ChildrenChanged(parent->children.size());
    Lifecycle::Refresh(*this);
}

void SceneObject::MakeContext() {
    if (!context)
        context = std::make_unique<Container>(*this);
}

Container& SceneObject::Context() const {
    return context ? *context : parent->Context();
}

void SceneObject::ThrowMissing(const TypeKey& type) const {
    throw std::logic_error(fmt::format("found no {} from {}", type.name, Path()));
}

void SceneObject::Attach(std::unique_ptr<Component> owned, const TypeKey& type, Steps steps) {
    Component& component = *owned;
    component.object_ = this;
    component.type_ = &type;
    component.steps_ = steps;
    if (isLive)
        Context().Inject(component);
    components.push_back(std::move(owned));
    component.OnAdded();
    Lifecycle::Refresh(component);
}

void SceneObject::InsertChild(SceneObject& child, std::size_t index) {
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), &child);
    child.parent = this;
    ChildrenChanged(index);
}

void SceneObject::RemoveChild(SceneObject& child) {
    children.erase(children.begin() + child.siblingIndex);
    child.parent = nullptr;
    ChildrenChanged(static_cast<std::size_t>(child.siblingIndex));
}

void SceneObject::ChildrenChanged(std::size_t renumberFrom) {
    for (std::size_t i = renumberFrom; i < children.size(); ++i)
        children[i]->siblingIndex = static_cast<int>(i);
    for (const auto& component : components)
        component->OnChildrenChanged();
}

} // namespace cog
