/*
 * Draws the gems, hammers and card points of one chest from the ranges in its table.
 */
#include "meta/chests/chest_roll.h"

#include "foundation/helpers/rand.h"
#include "progress/savers/chest_saver.h"

#include <algorithm>

namespace cog {

ChestRoll ChestRoll::Draw(const ChestTable& chest, int hammersPerGem) {
    ChestRoll roll;
    roll.gems = Rand::Int(chest.countGem.x, chest.countGem.y);
    roll.hammers = Rand::Int(chest.countGem.x, chest.countGem.y) * hammersPerGem;

    const int total = Rand::Int(chest.countCard.x, chest.countCard.y) * mostCards;
    // Two cards get a fifth to two fifths each and the third gets the rest: of 30 points, 8 and 10
    // leave 12.
    const int low = static_cast<int>(static_cast<float>(total) * 0.2f);
    const int high = static_cast<int>(static_cast<float>(total) * 0.4f);
    const int first = Rand::Int(low, high);
    const int second = Rand::Int(low, high);
    roll.points = {first, second, total - first - second};
    // This clamp can make the sum differ from the total.
    for (int& points : roll.points)
        points = std::min(std::max(points, 1), chest.countCard.y);
    return roll;
}

} // namespace cog
