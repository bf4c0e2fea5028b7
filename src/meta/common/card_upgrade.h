#pragma once

#include "progress/adapter/card_meta.h"

namespace cog {

/// The upgrade points that a card's next level costs.
inline int PointsForNextLevel(const CardMetaTable& card) {
    return 10 * card.lvlCard;
}

/// Whether the card's points and the player's gems both cover its next level.
inline bool CanAffordUpgrade(const CardMetaTable& card, const CardMetaSave& save, int gems) {
    return save.upgradePoints >= PointsForNextLevel(card) && gems >= card.GetPrice_lvlCard();
}

} // namespace cog
