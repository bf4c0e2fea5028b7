/*
 * Collects rectangles whose layout is stale and rebuilds them from the outermost group down when
 * the Layout stage comes. Marking climbs to that group, flags it and queues it once. A rebuild
 * walks the whole tree below it for x, then again for y. The dirty flag says that work is due and
 * the queued flag that the rectangle is in the list; the two can differ.
 */
#include "engine/ui/layout_queue.h"

#include "engine/runtime/engine.h"
#include "engine/ui/layout.h"

namespace cog {
namespace {

template <class T>
T* EnabledOn(const UiRect& rect) {
    T* component = rect.Object().Find<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// The parent's rectangle if a group there places this one.
UiRect* GroupAbove(const UiRect& rect) {
    UiRect* parent = rect.ParentRect();
    return parent && EnabledOn<LayoutGroup>(*parent) ? parent : nullptr;
}

} // namespace

LayoutQueue& LayoutQueue::Current() {
    return Engine::Current().Get<LayoutQueue>();
}

void LayoutQueue::Mark(UiRect& rect) {
    // Resizing during a rebuild would otherwise append to the list that Flush is walking.
    if (isRebuilding)
        return;
    UiRect* top = &rect;
    while (UiRect* above = GroupAbove(*top))
        top = above;
    if (top == &rect && !EnabledOn<LayoutGroup>(rect) && !EnabledOn<SizeFitter>(rect))
        return;
    top->isLayoutDirty = true;
    // A rectangle rebuilt before the flush is no longer dirty but still queued, so marking it
    // again needs only the flag.
    if (!std::exchange(top->isQueued, true))
        queue.emplace_back(top);
}

void LayoutQueue::Flush() {
    for (const Ref<UiRect>& rect : queue) {
        if (!rect)
            continue;
        rect->isQueued = false;
        if (rect->isLayoutDirty && rect->Object().IsActiveInHierarchy())
            Rebuild(*rect);
    }
    queue.clear();
}

void LayoutQueue::Rebuild(UiRect& rect) {
    struct Scope {
        bool& flag;
        ~Scope() { flag = false; }
    } const scope{isRebuilding = true};
    // Widths first, since the height of a wrapped text or of a grid depends on its width.
    RebuildAxis(rect, 0);
    RebuildAxis(rect, 1);
}

// Parents go first, because a group sets the sizes within which its children then arrange their
// own. Clearing the flag at each level lets Flush skip a nested rectangle that was queued
// separately.
void LayoutQueue::RebuildAxis(UiRect& rect, int axis) {
    rect.isLayoutDirty = false;
    if (IsFitted(rect, axis)) {
        Vector2 size = rect.Size();
        size[axis] = PreferredSize(rect, axis);
        rect.SetSize(size);
    }
    if (auto* group = EnabledOn<LayoutGroup>(rect))
        group->Arrange(axis);
    for (const SceneObject* child : rect.Object().Children())
        if (UiRect* below = child->IsActive() ? child->Find<UiRect>() : nullptr)
            RebuildAxis(*below, axis);
}

void LayoutQueue::OnStage(Stage stage) {
    if (stage == Stage::Layout)
        Flush();
}

void RebuildLayout(UiRect& rect) {
    LayoutQueue::Current().Rebuild(rect);
}

void FlushLayouts() {
    LayoutQueue::Current().Flush();
}

} // namespace cog
