#pragma once

#include "drawing.h"

namespace cog::bake {

/// Gives every copy its page and its place there. The game loads whole pages, so the sprites of one folder
/// stay together, and scenery stays off the pages of the small sprites that every screen needs.
void LayOut(std::vector<Drawing>& drawings);

} // namespace cog::bake
