#pragma once

#include "scenes/theme/placing.h"

namespace cog {

/// The arenas' islands, which grow a little when the place is taller than they need.
void AddArenaCarousel(theme::Parent parent, const theme::Place& place);

} // namespace cog
