#pragma once

#include "meta/cards/card_tiles.h"
#include "scenes/theme/placing.h"

namespace cog {

// The tiles are drawn for a width of 76 and grow with their place, which is best 3 wide to 4 high.

Card_v1& AddSimpleCardTile(theme::Parent parent, std::string name, const theme::Place& place);
Card_v2& AddFullCardTile(theme::Parent parent, std::string name, const theme::Place& place);

} // namespace cog
