#pragma once

#include "scenes/theme/placing.h"

namespace cog {

void AddLeagueBadge(theme::Parent parent, const theme::Place& place);
void AddExperienceBar(theme::Parent parent, const theme::Place& place);

} // namespace cog
