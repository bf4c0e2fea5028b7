#pragma once

#include "engine/ui/ui_rect.h"

namespace cog {

/// Room left free inside the edges of a rectangle.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Padding All(float each) { return {each, each, each, each}; }
    static constexpr Padding Sides(float x, float y = 0) { return {x, y, x, y}; }
};

/// Overrides what its object asks of the layout around it.
class LayoutElement final : public UiElement {
public:
    /// A negative coordinate leaves that axis alone.
    Vector2 preferredSize{-1};
    /// Its share of the spare room in a line that controls its size.
    Vector2 flexibleSize;
    bool ignoresLayout = false;
};

/// Base of the components that place their object's active children. An axis is 0 for x and 1 for y.
class LayoutGroup : public UiElement {
public:
    Padding padding;
    /// Where the children gather when there is room to spare.
    Vector2 childAlignment{0.5f, 0.5f};

    virtual float PreferredSize(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

    void OnAdded() override;

protected:
    /// The child's rectangle if it takes part, else null.
    static UiRect* Member(const SceneObject& child);
    float PaddingAlong(int axis) const;
    /// The alignment counted from the left or the top.
    float AlignmentAlong(int axis) const { return axis == 0 ? childAlignment.x : 1 - childAlignment.y; }
    /// Puts a child `offset` from the left or top padding, and gives it `size` along that axis.
    void Place(UiRect& child, int axis, float offset, float size) const;
};

enum class LayoutAxis { Horizontal, Vertical };

/// Lines its children up from left to right, or from top to bottom.
class LineLayout final : public LayoutGroup {
public:
    explicit LineLayout(LayoutAxis direction) : direction(direction) {}

    LayoutAxis direction;
    float spacing = 0;
    /// Whether the children get the size that they prefer, rather than keep the one they have.
    bool controlsChildWidth = false;
    bool controlsChildHeight = false;
    /// Whether the spare room is shared out among all the children.
    bool expandsChildWidth = false;
    bool expandsChildHeight = false;

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

private:
    bool RunsAlong(int axis) const { return static_cast<int>(direction) == axis; }
    bool Controls(int axis) const { return axis == 0 ? controlsChildWidth : controlsChildHeight; }
    float SizeOf(const UiRect& child, int axis) const;
    float FlexOf(const UiRect& child, int axis) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);
};

/// Puts its children in equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vector2 cellSize{100};
    Vector2 spacing;
    /// 0 for as many as fit.
    int columns = 0;

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

private:
    /// The columns and rows in use.
    Vector2Int Cells() const;
};

/// Sizes its object to what its label or layout group prefers.
class SizeFitter final : public UiElement {
public:
    SizeFitter(bool fitsWidth, bool fitsHeight) : fitsWidth(fitsWidth), fitsHeight(fitsHeight) {}

    bool fitsWidth;
    bool fitsHeight;

    void OnAdded() override;
};

/// What a rectangle asks for along an axis: by its layout element, group or label, or else the size it has.
float PreferredSize(const UiRect& rect, int axis);
/// Whether a size fitter sets its size along an axis.
bool IsFitted(const UiRect& rect, int axis);
/// Lays out a rectangle and everything below it at once.
void RebuildLayout(UiRect& rect);
/// Does at once all the layout that is waiting for the end of the frame.
void FlushLayouts();

} // namespace cog
