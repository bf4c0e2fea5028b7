/*
 * Declares the recipe of the battle button, placed by its caller.
 */
#pragma once

#include "scenes/theme/placing.h"

namespace cog {

void AddBattleButton(theme::Parent parent, const theme::Place& place);

} // namespace cog
