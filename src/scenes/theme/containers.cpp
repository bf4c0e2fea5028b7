/*
 * Makes rows, columns, grids and scrolling views by adding a layout to a new node. A scrolling
 * view is two nested nodes: the outer one has the caller's place and receives the ScrollView, and
 * the inner "Content" carries the layout. Scroll joins the two, and finds the view as the
 * content's direct parent, so nothing may be put between them.
 */
#include "scenes/theme/containers.h"

namespace cog::theme {
namespace {

LineLayout& Line(SceneObject& object, LayoutAxis direction, float spacing) {
    auto& line = object.Add<LineLayout>(direction);
    line.spacing = spacing;
    return line;
}

Place ContentPlace() {
    // The height starts at 0 because the size fitter sets it. With the pivot on the top edge, the
    // content grows downwards and its first item stays at the top.
    return TopBand(0, 0).Pivoted(align::top);
}

Scroller Scroll(LayoutGroup& items, Padding padding) {
    items.padding = padding;
    // Fits the height only; the width keeps following the view through the anchors.
    items.Object().Add<SizeFitter>(false, true);
    auto& view = items.Object().Parent()->Add<ScrollView>();
    view.content = &items.GetRect();
    return {view, items};
}

} // namespace

LineLayout& Row(Parent parent, std::string name, const Place& place, float spacing) {
    return Line(Node(parent, std::move(name), place), LayoutAxis::Horizontal, spacing);
}

LineLayout& Column(Parent parent, std::string name, const Place& place, float spacing) {
    return Line(Node(parent, std::move(name), place), LayoutAxis::Vertical, spacing);
}

GridLayout& Grid(Parent parent, std::string name, const Place& place, Vector2 cellSize, Vector2 spacing,
                 int columns) {
    auto& grid = Node(parent, std::move(name), place).Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    grid.columns = columns;
    grid.childAlignment = align::top;
    return grid;
}

Scroller ScrollList(Parent parent, std::string name, const Place& place, float spacing, Padding padding) {
    LineLayout& rows = Column(Node(parent, std::move(name), place), "Content", ContentPlace(), spacing);
    rows.controlsChildWidth = rows.expandsChildWidth = true;
    return Scroll(rows, padding);
}

Scroller ScrollGrid(Parent parent, std::string name, const Place& place, Vector2 cellSize, Vector2 spacing,
                    int columns, Padding padding) {
    SceneObject& view = Node(parent, std::move(name), place);
    return Scroll(Grid(view, "Content", ContentPlace(), cellSize, spacing, columns), padding);
}

} // namespace cog::theme
