/*
 * Turns the open cards into pools in which a card's weight is its number of entries.
 */
#include "match/store/card_pool.h"

#include "progress/savers/card_saver.h"

namespace cog {

CardPool OpenCards(CardSaver& cardSaver) {
    CardPool pool;
    // The pool points into the saver's table and owns no card, so that table must outlive it.
    for (const CardTable& card : cardSaver.Get_CardTableALL())
        if (card.typeCard != TypeCard::not_ && cardSaver.Get_CardSave(card.typeCard).isOpenCard)
            pool.insert(pool.end(), card.chanceVipast, &card);
    return pool;
}

// The pool is a copy, so the filtering leaves the caller's own pool whole.
CardPool BattleCards(CardPool pool) {
    std::erase_if(pool, [](const CardTable* card) { return !card->isForBattle; });
    return pool;
}

} // namespace cog
