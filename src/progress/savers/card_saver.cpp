/*
 * Maps a resource to the card's matching price field; a resource without one, such as `not_`,
 * costs 0.
 */
#include "progress/savers/card_saver.h"

namespace cog {

int CardTable::Price(TypeRes resource) const {
    switch (resource) {
    case TypeRes::Res_Coin: return price_coin;
    case TypeRes::Res_Wood: return price_wood;
    case TypeRes::Res_Food: return price_food;
    case TypeRes::Res_Steel: return price_steel;
    case TypeRes::Res_Gem: return price_gem;
    default: return 0;
    }
}

} // namespace cog
