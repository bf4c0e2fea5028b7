/*
 * Builds the rows of a card's statistics and computes what its next level costs.
 */
#include "progress/adapter/card_meta.h"

#include <climits>

namespace cog {

StatAdapter::StatAdapter(TypeStatAdapter typeStatAdapter, std::string imgStat, std::string nameStat,
                         std::string textStat)
    : typeStatAdapter(typeStatAdapter),
      imgStat(std::move(imgStat)),
      nameStat(std::move(nameStat)),
      textStat(std::move(textStat)) {}

StatAdapter::StatAdapter(TypeStatAdapter typeStatAdapter, std::string imgStat, std::string nameStat,
                         std::string textStat, float veluePlus, int countZnakovPlus)
    : typeStatAdapter(typeStatAdapter),
      imgStat(std::move(imgStat)),
      nameStat(std::move(nameStat)),
      textStat(std::move(textStat)),
      isPlus(true),
      veluePlus(veluePlus),
      countZnakovPlus(countZnakovPlus) {}

int CardMetaTable::GetPrice_lvlCard() const {
    if (lvlCard == 1)
        return 5;
    if (lvlCard == 2)
        return 25;
    float price = 50;
    float step = 25;
    // Each step is a tenth larger than the last: level 3 costs 50, level 4 adds 27.5 and costs 77,
    // level 5 adds 30.25 and costs 107. The fraction is dropped only at the end.
    for (int level = 3; level < lvlCard; ++level) {
        step *= 1.1f;
        price += step;
        // Converting a float beyond the range of int is undefined, so the price stops at the
        // maximum.
        if (price >= static_cast<float>(INT_MAX))
            return INT_MAX;
    }
    return static_cast<int>(price);
}

} // namespace cog
