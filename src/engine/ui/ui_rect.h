#pragma once

#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace cog {

/// The bounding box of a rectangle under a transform, which may be a projection.
Rect Transformed(const Rect& rect, const Matrix& transform);

/// A rectangle anchored in that of its object's parent, in canvas units with y up.
///
/// The object's local position is where the pivot stands, and stays the one truth: tweens move it, and the
/// anchored position merely reads and writes it. When the parent is resized, the rectangle follows at once.
class UiRect final : public Component {
public:
    /// The object's rectangle, added if it has none: 100 x 100, in the centre of its parent.
    static UiRect& Of(SceneObject& object);

    /// Whether it stops the pointer, as a window's backdrop does. An object with a pointer handler always
    /// does.
    bool isTapTarget = false;
    /// Whether what lies below it in the tree is drawn and tapped only inside it.
    bool clipsChildren = false;

    /// The pivot's offset from its place between the anchors.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// Fractions of the parent's rectangle. Setting them, or the pivot, keeps the anchored position and the
    /// size delta.
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchor(Vector2 point) { SetAnchors(point, point); }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);

    /// How much larger it is than the span of its anchors: its size, when they coincide.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 delta);
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }

    /// From the lower left anchor to that corner, and from the upper right anchor to that one.
    Vector2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot_; }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);

    /// In the object's own space, around the pivot.
    Rect LocalRect() const { return {-size_ * pivot_, size_ * (1.0f - pivot_)}; }
    /// Its bounding box in world coordinates, which on a screen canvas are pixels.
    Rect WorldRect() const;
    bool ContainsWorldPoint(Vector2 point) const;

    /// The rectangle of the object's parent, or null.
    UiRect* ParentRect() const;

    /// Has the layout that this takes part in rebuilt at the end of the frame. Changes of size, text and
    /// children do so by themselves; a change to a layout component's fields does not.
    void MarkLayoutDirty();

    void OnAdded() override;
    void OnWake() override { CatchUp(); }
    void OnEnable() override { CatchUp(); }
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend class LayoutQueue;

    Rect ParentArea() const;
    Vector2 AnchorSpan() const { return ParentArea().Size() * (anchorMax - anchorMin); }
    Vector2 AnchorPoint() const;
    /// Follows a change of the parent's rectangle or of its own settings.
    void Refresh();
    /// Does the layout that was put off while it was being built or was inactive.
    void CatchUp();

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 sizeDelta{100};
    Vector2 size_{100};
    /// As of the last refresh: the anchor point in the parent's space, and the rectangle the children saw.
    Vector2 anchorPoint;
    Rect settled;
    bool isLayoutDirty = false;
    bool isQueued = false;
};

/// Base of the components that need a rectangle on their object, and add one if it is missing.
class UiElement : public Component {
public:
    UiRect& GetRect() const { return *rect_; }

    void OnAdded() override { rect_ = &UiRect::Of(Object()); }

private:
    UiRect* rect_ = nullptr;
};

} // namespace cog
