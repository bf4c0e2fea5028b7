#pragma once

#include "engine/core/color.h"

namespace cog {

/// The colour of a price for a player who has `balance`.
inline Color PriceColor(int price, int balance) {
    return balance < price ? colors::red : colors::white;
}

} // namespace cog
