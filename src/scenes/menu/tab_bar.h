/*
 * Declares the call that adds the menu's tabs to a canvas.
 */
#pragma once

#include "scenes/theme/placing.h"

namespace cog {

void AddTabBar(theme::Parent canvas);

} // namespace cog
