/*
 * Builds the frame of a tab's page: a stretched node keeps clear of both bars, and a centred
 * column in it holds the body and the ribbon.
 */
#include "scenes/menu/tab_page.h"

#include "scenes/menu/menu_parts.h"

namespace cog {

using namespace theme;

TabPage AddTabPage(Canvas& canvas, std::string_view title) {
    const Padding room{.top = menu::topBarHeight + 30, .bottom = menu::tabBarHeight + 14};
    const Place column{.anchorMin = align::bottom, .anchorMax = align::top, .sizeDelta = {350, 0}};
    Image& frame = Plate(Node(canvas, "Page", Stretch(room)), "Frame", "ui/window", column);
    // The frame's 350 less 14 on each side leaves the body's 322.
    SceneObject& body = Node(frame, "Body", Stretch({.left = 14, .top = 26, .right = 14, .bottom = 14}));
    return {body, Ribbon(frame, "Title", title, Hue::Red, At(align::top, {0, -1}, {202, 49})).label};
}

} // namespace cog
