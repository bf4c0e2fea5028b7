#include "engine/ui/ui_rect.h"

#include "engine/ui/layout_queue.h"

namespace cog {

Rect Transformed(const Rect& rect, const Matrix& transform) {
    Rect bounds{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vector2& corner : {rect.min, rect.max, {rect.min.x, rect.max.y}, {rect.max.x, rect.min.y}}) {
        const glm::vec4 projected = transform * glm::vec4(corner, 0, 1);
        const Vector2 point = Vector2(projected) / projected.w;
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

UiRect& UiRect::Of(SceneObject& object) {
    UiRect* rect = object.Find<UiRect>();
    return rect ? *rect : object.Add<UiRect>();
}

Vector2 UiRect::AnchoredPosition() const {
    return Vector2(Object().LocalPosition()) - anchorPoint;
}

void UiRect::SetAnchoredPosition(Vector2 position) {
    Object().SetLocalPosition({anchorPoint + position, Object().LocalPosition().z});
}

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void UiRect::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    Refresh();
}

void UiRect::SetSizeDelta(Vector2 delta) {
    sizeDelta = delta;
    Refresh();
}

void UiRect::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot_);
}

Rect UiRect::WorldRect() const {
    return Transformed(LocalRect(), Object().WorldMatrix());
}

bool UiRect::ContainsWorldPoint(Vector2 point) const {
    // The box rules out a rectangle scaled to nothing, in whose own space every point is the pivot.
    return WorldRect().Contains(point) && LocalRect().Contains(Object().WorldToLocal({point, 0}));
}

UiRect* UiRect::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->Find<UiRect>() : nullptr;
}

void UiRect::MarkLayoutDirty() {
    LayoutQueue::Current().Mark(*this);
}

void UiRect::OnAdded() {
    Refresh();
}

void UiRect::OnParentChanged() {
    // It stays where the move left it, so it is the anchored position that changes.
    anchorPoint = AnchorPoint();
    Refresh();
}

void UiRect::OnChildrenChanged() {
    MarkLayoutDirty();
}

Rect UiRect::ParentArea() const {
    const UiRect* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

Vector2 UiRect::AnchorPoint() const {
    const Rect area = ParentArea();
    return area.min + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot_);
}

void UiRect::Refresh() {
    if (const Vector2 point = AnchorPoint(); point != anchorPoint) {
        const Vector2 anchored = AnchoredPosition();
        anchorPoint = point;
        SetAnchoredPosition(anchored);
    }
    size_ = AnchorSpan() + sizeDelta;
    if (std::exchange(settled, LocalRect()) == LocalRect())
        return;
    MarkLayoutDirty();
    for (const SceneObject* child : Object().Children())
        if (UiRect* below = child->Find<UiRect>())
            below->Refresh();
}

void UiRect::CatchUp() {
    // Only its own: the list that it joins waits for the end of the frame, or each row would lay out all
    // rows.
    if (isLayoutDirty)
        LayoutQueue::Current().Rebuild(*this);
}

} // namespace cog
