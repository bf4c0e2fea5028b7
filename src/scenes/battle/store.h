#pragma once

#include "scenes/theme/placing.h"

namespace cog {

/// The three slots and the reroll button, at the foot of the canvas, and their services.
void AddStore(theme::Parent canvas);

} // namespace cog
