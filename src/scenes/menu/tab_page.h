#pragma once

#include "scenes/theme/theme.h"

namespace cog {

/// The framed page of a tab, as tall as the room between the bars.
struct TabPage {
    /// 322 wide, under the ribbon.
    SceneObject& body;
    Label& title;
};

TabPage AddTabPage(Canvas& canvas, std::string_view title);

} // namespace cog
