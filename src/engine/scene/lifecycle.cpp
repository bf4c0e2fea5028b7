/*
 * Takes scene objects from their recipe to their destruction. Launch installs bindings, injects,
 * marks the subtree live and then refreshes it, which wakes and enables what is active. Later
 * changes of activity or enabling come through the two Refresh functions, which compare the new
 * state with the stored one and call back only on a difference. Destruction is put off: the doomed
 * wait in two lists until DestroyDoomed disables, ends, expires and frees them. Callbacks may
 * re-enter nearly all of this, so state is stored before the callback that announces it.
 */
#include "engine/scene/lifecycle.h"

#include "engine/injection/installer.h"
#include "engine/runtime/engine.h"
#include "engine/scene/guard.h"
#include "engine/storage/preferences.h"

namespace cog {
namespace {

template <class Visit>
void ForEachObject(SceneObject& object, const Visit& visit) {
    visit(object);
    for (SceneObject* child : object.Children())
        ForEachObject(*child, visit);
}

bool IsWithin(const SceneObject* object, const SceneObject& subtree) {
    while (object && object != &subtree)
        object = object->Parent();
    return object != nullptr;
}

} // namespace

Lifecycle::Lifecycle(std::function<void()> onExpired)
    : onExpired(std::move(onExpired)), root(new SceneObject("Surviving")) {
    // The engine stores its pointer to the lifecycle only after this constructor returns, so
    // nothing called here may use Current().
    root->isSceneRoot = true;
    root->MakeContext();
}

Lifecycle& Lifecycle::Current() {
    return Engine::Current().Objects();
}

void Lifecycle::LaunchRoot(const Recipe& recipe) {
    // On a first start each saver marks the version of its file as it makes it. One write of the preferences
    // serves them all: should the run stop before it, the next start makes the same files again.
    const Preferences::Hold hold(Engine::Current().Get<Preferences>());
    if (recipe)
        recipe(*root);
    Launch(*root, nullptr);
}

void Lifecycle::LaunchScene(const Template& source, Ref<SceneObject>& scene) {
    scene = root->Build({source.name});
    scene->isSceneRoot = true;
    scene->MakeContext();
    if (source.recipe)
        source.recipe(*scene);
    // With the root's context as parent, the scene's container is linked to the bindings that
    // outlive it.
    Launch(*scene, &root->Context());
}

void Lifecycle::Launch(SceneObject& object, Container* container) {
    Install(object, container);
    Inject(object, container);
    // Propagate counts an object that is not live as inactive, so this mark comes only after the
    // whole subtree is installed and injected.
    ForEachObject(object, [](SceneObject& each) { each.isLive = true; });
    Refresh(object);
}

void Lifecycle::Discard(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

void Lifecycle::Install(SceneObject& object, Container* container) {
    if (object.context) {
        object.context->parent = container;
        container = object.context.get();
        RunInstallers(object, *container);
    }
    for (std::size_t i = 0; i < object.children.size(); ++i)
        Install(*object.children[i], container);
}

void Lifecycle::RunInstallers(SceneObject& object, Container& container) {
    // By index, since an installer may add components or children while the loops run.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        if (auto* installer = dynamic_cast<Installer*>(object.components[i].get())) {
            container.InjectAvailable(*installer);
            Guarded(installer, [&] { installer->Install(container); });
        }
    }
    // A child with its own context is left to Install, which runs its installers on that container
    // instead.
    for (std::size_t i = 0; i < object.children.size(); ++i)
        if (!object.children[i]->context)
            RunInstallers(*object.children[i], container);
}

// The container may be null only for an object that has its own context, as the root has.
void Lifecycle::Inject(SceneObject& object, Container* container) {
    if (object.context)
        container = object.context.get();
    for (const auto& component : object.components)
        container->Inject(*component);
    for (SceneObject* child : object.children)
        Inject(*child, container);
}

void Lifecycle::Refresh(SceneObject& object) {
    // All calls share this list as a stack, since a callback may refresh another object. With 3
    // entries here, a nested call that adds 2 uses places 3 and 4, then cuts the list back to 3.
    // Indices stay good when such a call makes the vector grow.
    std::vector<Component*>& pending = Current().pending;
    const std::size_t begin = pending.size();
    Propagate(object);
    const std::size_t end = pending.size();
    for (std::size_t i = begin; i < end; ++i)
        Wake(*pending[i]);
    for (std::size_t i = begin; i < end; ++i)
        Refresh(*pending[i]);
    pending.resize(begin);
}

void Lifecycle::Propagate(SceneObject& object) {
    const bool active =
        object.isLive && object.isActive && (!object.parent || object.parent->isActiveInHierarchy);
    // Nothing below can change either, since a child's state depends on this object only through
    // this flag.
    if (std::exchange(object.isActiveInHierarchy, active) == active)
        return;
    for (const auto& component : object.components)
        Current().pending.push_back(component.get());
    for (SceneObject* child : object.children)
        Propagate(*child);
}

void Lifecycle::Wake(Component& component) {
    // Activity is checked again because an earlier callback of the same pass may have switched the
    // object off.
    if (component.isAwake_ || component.isEnding_ || !component.Object().isActiveInHierarchy)
        return;
    // Set before the callback, so that a refresh from within OnWake does not wake it twice.
    component.isAwake_ = true;
    Guarded(&component, [&] { component.OnWake(); });
}

void Lifecycle::Refresh(Component& component) {
    // Comes before the enabled check, so a disabled component on an active object still wakes.
    Wake(component);
    const bool runs = component.isEnabled_ && !component.isEnding_ && component.Object().isActiveInHierarchy;
    if (std::exchange(component.isRunning_, runs) == runs)
        return;
    if (!runs)
        return Guarded(&component, [&] { component.OnDisable(); });
    Lifecycle& self = Current();
    for (StepList* list : {&self.starts, &self.physics, &self.frame, &self.late})
        list->Offer(component);
    Guarded(&component, [&] { component.OnEnable(); });
}

void Lifecycle::RunStarts() {
    // A start step may create further components, which start before the frame goes on.
    while (!starts.IsEmpty())
        starts.RunPass();
}

void Lifecycle::OrderChanged() {
    for (StepList* list : {&starts, &physics, &frame, &late})
        list->OrderChanged();
}

void Lifecycle::DestroyDoomed() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        // Each list is emptied before its entries are freed. What a callback dooms meanwhile lands
        // in the fresh list and is taken by the next round.
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            Free(component);
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {}))
            Free(object);
    }
}

void Lifecycle::End(Component& component) {
    if (component.isAwake_)
        Guarded(&component, [&] { component.OnDestroy(); });
}

void Lifecycle::Free(const Ref<Component>& doomed) {
    Component* component = doomed.Get();
    // The reference is empty when the component was doomed twice or has already gone with its
    // object.
    if (!component)
        return;
    // Makes the refresh below see it as stopped, so that OnDisable comes before OnDestroy, and
    // keeps it from waking this late.
    component->isEnding_ = true;
    Refresh(*component);
    End(*component);
    component->Expire();
    // The systems must let go of it while its memory still exists; the erase below frees it.
    onExpired();
    std::erase_if(component->Object().components, [&](const auto& each) { return each.get() == component; });
}

void Lifecycle::Free(const Ref<SceneObject>& doomed) {
    SceneObject* object = doomed.Get();
    if (!object)
        return;
    // Below an object that is not live, nothing can be woken or enabled by the callbacks that follow. What
    // they move out in time, such as a pooled object given back, is spared.
    object->isLive = false;
    Refresh(*object);
    // This list is made before the first OnDestroy, which may move objects away, so each
    // component's place is checked again just before its turn.
    for (Component* component : object->FindAllInChildren<Component>(Search::All))
        if (IsWithin(&component->Object(), *object))
            End(*component);
    // Walks the tree afresh, so only what is still below expires, and only after the last
    // OnDestroy, since those callbacks may use one another's objects.
    ForEachObject(*object, [](SceneObject& each) {
        each.Expire();
        for (const auto& component : each.components)
            component->Expire();
    });
    onExpired();
    // Only the root has no parent, and its owning pointer must do the deleting.
    if (!object->parent)
        return root.reset();
    // Taken out first, so that the parent keeps no pointer to freed memory.
    object->parent->RemoveChild(*object);
    delete object;
}

} // namespace cog
