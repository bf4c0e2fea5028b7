/*
 * Works out the size that rectangles ask for along one axis, and places the children of line and
 * grid groups along that axis. Preferred sizes are found recursively, since a member of a line may
 * itself hold a group or a label. Arranging then writes each member's size and position through
 * Place. Heights can depend on widths, so the x axis has to be arranged before the y axis. Nothing
 * is cached: each call reads the rectangles as they are at that moment.
 */
#include "engine/ui/layout.h"

#include "engine/ui/label.h"

namespace cog {

// The first source with an answer wins, separately for each axis. An element with a preferredSize
// of {-1, 40} fixes the height at 40 and leaves the width to an enabled group, then a label, then
// the present size.
float PreferredSize(const UiRect& rect, int axis) {
    const SceneObject& object = rect.Object();
    if (const auto* element = object.Find<LayoutElement>(); element && element->preferredSize[axis] >= 0)
        return element->preferredSize[axis];
    if (const auto* group = object.Find<LayoutGroup>(); group && group->IsEnabled())
        return group->PreferredSize(axis);
    if (const auto* label = object.Find<Label>())
        return label->PreferredSize(axis);
    return rect.Size()[axis];
}

bool IsFitted(const UiRect& rect, int axis) {
    const auto* fitter = rect.Object().Find<SizeFitter>();
    return fitter && fitter->IsEnabled() && (axis == 0 ? fitter->fitsWidth : fitter->fitsHeight);
}

void SizeFitter::OnAdded() {
    UiElement::OnAdded();
    GetRect().MarkLayoutDirty();
}

void LayoutGroup::OnAdded() {
    UiElement::OnAdded();
    GetRect().MarkLayoutDirty();
}

UiRect* LayoutGroup::Member(const SceneObject& child) {
    if (!child.IsActive())
        return nullptr;
    const auto* element = child.Find<LayoutElement>();
    return element && element->ignoresLayout ? nullptr : child.Find<UiRect>();
}

float LayoutGroup::PaddingAlong(int axis) const {
    return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
}

void LayoutGroup::Place(UiRect& child, int axis, float offset, float size) const {
    Vector2 newSize = child.Size();
    newSize[axis] = size;
    child.SetSize(newSize);

    const Rect area = GetRect().LocalRect();
    // Offsets count down from the top while y grows up. With a top edge at 100, padding 10, offset
    // 20 and size 30, the low edge is 40 and the child covers 40 to 70. A pivot of 0.5 then puts
    // its position at 55.
    const float lowEdge =
        axis == 0 ? area.min.x + padding.left + offset : area.max.y - padding.top - offset - size;
    Vector3 position = child.Object().LocalPosition();
    position[axis] = lowEdge + size * child.Pivot()[axis];
    child.Object().SetLocalPosition(position);
}

float LineLayout::SizeOf(const UiRect& child, int axis) const {
    // A fitted child resizes itself only after its parent has been arranged, so its present size
    // may be stale here and the preferred one is used instead.
    return Controls(axis) || IsFitted(child, axis) ? cog::PreferredSize(child, axis) : child.Size()[axis];
}

float LineLayout::FlexOf(const UiRect& child, int axis) const {
    const auto* element = child.Object().Find<LayoutElement>();
    const bool expands = axis == 0 ? expandsChildWidth : expandsChildHeight;
    // Expanding sets a floor of 1 rather than adding to the child's own share: 3 stays 3, while 0
    // becomes 1.
    return std::max(element ? element->flexibleSize[axis] : 0, expands ? 1.0f : 0);
}

float LineLayout::PreferredSize(int axis) const {
    float total = 0;
    float gap = 0;
    for (const SceneObject* object : Object().Children()) {
        if (const UiRect* child = Member(*object)) {
            const float size = SizeOf(*child, axis);
            // The exchange yields 0 for the first member and the spacing for each later one, so
            // sizes 10, 20 and 30 with spacing 5 make 70. Across the line, the largest member
            // decides.
            total = RunsAlong(axis) ? total + std::exchange(gap, spacing) + size : std::max(total, size);
        }
    }
    return total + PaddingAlong(axis);
}

void LineLayout::Arrange(int axis) {
    RunsAlong(axis) ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

void LineLayout::ArrangeAlong(int axis) {
    float totalFlex = 0;
    for (const SceneObject* object : Object().Children())
        if (const UiRect* child = Member(*object))
            totalFlex += FlexOf(*child, axis);
    // Padding and gaps are already in the preferred size. With 100 to spare and flex of 1 and 3,
    // the share is 25, and the two cells grow by 25 and 75.
    const float spare = GetRect().Size()[axis] - PreferredSize(axis);
    const float share = totalFlex > 0 && spare > 0 ? spare / totalFlex : 0;

    // Spare room is negative when the children overflow. They are not shrunk: at an alignment of
    // 0.5, a spare of -40 starts them at -20, so they stick out equally at both ends.
    float offset = share > 0 ? 0 : spare * AlignmentAlong(axis);
    for (const SceneObject* object : Object().Children()) {
        if (UiRect* child = Member(*object)) {
            const float own = SizeOf(*child, axis);
            const float cell = own + share * FlexOf(*child, axis);
            // A child whose size is not controlled keeps it, and is aligned inside its wider cell.
            const float size = Controls(axis) ? cell : own;
            Place(*child, axis, offset + (cell - size) * AlignmentAlong(axis), size);
            offset += cell + spacing;
        }
    }
}

void LineLayout::ArrangeAcross(int axis) {
    const float room = GetRect().Size()[axis] - PaddingAlong(axis);
    for (const SceneObject* object : Object().Children()) {
        if (UiRect* child = Member(*object)) {
            float size = SizeOf(*child, axis);
            if (Controls(axis))
                size = FlexOf(*child, axis) > 0 ? room : std::min(size, room);
            Place(*child, axis, (room - size) * AlignmentAlong(axis), size);
        }
    }
}

Vector2Int GridLayout::Cells() const {
    const auto count = static_cast<int>(std::ranges::count_if(
        Object().Children(), [](const SceneObject* child) { return Member(*child) != nullptr; }));
    // One spacing is added because n cells have only n - 1 gaps. A room of 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3 columns. The small term added to the quotient keeps
    // rounding from losing a column that fits exactly.
    const float room = GetRect().Size().x - PaddingAlong(0) + spacing.x;
    const float fitting = room / std::max(cellSize.x + spacing.x, 1.0f) + 1e-3f;
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>(fitting));
    // A set number of columns holds its width even while the first row is short.
    return {columns > 0 ? columns : std::min(perRow, count), (count + perRow - 1) / perRow};
}

float GridLayout::PreferredSize(int axis) const {
    const auto cells = static_cast<float>(Cells()[axis]);
    // Without children the count can be 0, which would leave minus one spacing; the clamp makes
    // that 0.
    return std::max(0.0f, cells * (cellSize[axis] + spacing[axis]) - spacing[axis]) + PaddingAlong(axis);
}

void GridLayout::Arrange(int axis) {
    // This can be 0 only when no child takes part, and then the divisions below are not reached.
    const int perRow = Cells().x;
    const float start = (GetRect().Size()[axis] - PreferredSize(axis)) * AlignmentAlong(axis);
    int index = 0;
    for (const SceneObject* object : Object().Children()) {
        if (UiRect* child = Member(*object)) {
            const auto cell = static_cast<float>(axis == 0 ? index % perRow : index / perRow);
            Place(*child, axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
            ++index;
        }
    }
}

} // namespace cog
