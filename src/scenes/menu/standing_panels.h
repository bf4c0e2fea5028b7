#pragma once

#include "scenes/theme/placing.h"

namespace cog {

/// The league and the experience bar, side by side.
void AddStandingPanels(theme::Parent parent, const theme::Place& place);

} // namespace cog
