#pragma once

#include "engine/ui/scroll_view.h"
#include "scenes/theme/placing.h"

// Widgets that place their children. Give each child its size with `Sized`; the children gather in the centre
// unless the returned layout's `childAlignment` says otherwise.

namespace cog::theme {

LineLayout& Row(Parent parent, std::string name, const Place& place, float spacing = 0);
LineLayout& Column(Parent parent, std::string name, const Place& place, float spacing = 0);
/// Starts at the top, with as many columns as fit when `columns` is 0.
GridLayout& Grid(Parent parent, std::string name, const Place& place, Vector2 cellSize, Vector2 spacing,
                 int columns = 0);

/// A view that scrolls up and down, and the layout in it that takes the items and grows with them.
struct Scroller {
    ScrollView& view;
    LayoutGroup& items;
};

/// Its rows keep their height and get the list's width.
Scroller ScrollList(Parent parent, std::string name, const Place& place, float spacing, Padding padding = {});
Scroller ScrollGrid(Parent parent, std::string name, const Place& place, Vector2 cellSize, Vector2 spacing,
                    int columns = 0, Padding padding = {});

} // namespace cog::theme
