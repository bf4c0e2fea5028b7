#pragma once

#include <vector>

namespace cog {

class CardSaver;
struct CardTable;

/// Cards to draw from, each as many times as its weight.
using CardPool = std::vector<const CardTable*>;

/// The cards that are open now, in the order of their table.
CardPool OpenCards(CardSaver& cardSaver);
/// The entries of a pool that are for battle.
CardPool BattleCards(CardPool pool);

} // namespace cog
