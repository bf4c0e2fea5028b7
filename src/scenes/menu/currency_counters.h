#pragma once

#include "feedback/fly/fly_manager.h"
#include "scenes/theme/placing.h"

namespace cog {

/// The three currency counters at the right of the top bar. Returns those that rewards fly to.
std::vector<FlyMetaTarget> AddCurrencyCounters(theme::Parent topBar);

} // namespace cog
