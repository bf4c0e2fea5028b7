/*
 * Draws the next card for the store. `Get_Random_CardTable` repeats `TryDraw` until an attempt
 * succeeds or the attempts run out. An attempt picks from the weighted pool, may replace the pick
 * by chance, and then checks the final choice. The draw reads the shown cards, the purse and the
 * player's board, but changes none of them.
 */
#include "foundation/helpers/rand.h"
#include "match/board/cell_mm.h"
#include "match/settings/game_setting_mm.h"
#include "match/store/card_store_mm.h"
#include "match/store/card_ui.h"
#include "progress/savers/card_saver.h"

namespace cog {
namespace {

// A limit is needed because in a small pool every card may already be shown, and then no attempt
// can succeed.
constexpr int attemptsPerDraw = 50;

// Chances in a hundred, for each attempt.
constexpr int mustBeAffordable = 40;
constexpr int turnsIntoExpand = 20;
constexpr int turnsIntoBattleCard = 35;
/// What the player's board may lack, each with its own roll. A later one overrides an earlier one.
constexpr std::pair<TypeCard, int> offers[] = {
    {TypeCard::Res_Tree, 20},          {TypeCard::Res_Wheat, 20},       {TypeCard::Res_Sawmill, 15},
    {TypeCard::Res_Mill, 15},          {TypeCard::Res_Steel, 20},       {TypeCard::Sea_Mine, 20},
    {TypeCard::UnitUpgrade_Steel, 25}, {TypeCard::UnitUpgrade_Mag, 25},
};

} // namespace

const CardTable& CardStoreMM::Get_Random_CardTable() const {
    const CardTable* candidate = nullptr;
    for (int attempt = 0; attempt < attemptsPerDraw && !cardTableS.empty(); ++attempt)
        if (TryDraw(candidate))
            break;
    // An empty pool leaves the candidate null and ends here. When all attempts fail, the last
    // candidate is still dealt, so a card that is already shown can appear twice.
    if (!candidate || candidate->typeCard == TypeCard::not_)
        return cardSaver->Get_CardTable(TypeCard::Do_Expand);
    return *candidate;
}

bool CardStoreMM::TryDraw(const CardTable*& candidate) const {
    // The pick is even over the entries, so a card of weight 3 comes three times as often as one
    // of weight 1.
    candidate = Rand::List(cardTableS);
    if (candidate->typeCard == TypeCard::not_ || IsShown(candidate->typeCard))
        return false;
    // A card that is too dear is refused in about 40 of 100 attempts and goes on in the others, so
    // the row can also hold cards to save up for.
    if (Rand::Bool(mustBeAffordable) && !gameSettingMM->IS_cenBuyCard(candidate->typeCard))
        return false;

    if (Rand::Bool(turnsIntoExpand) && !IsShown(TypeCard::Do_Expand))
        candidate = &cardSaver->Get_CardTable(TypeCard::Do_Expand);
    const auto isForBattle = [](const CardUI* card) { return card->cardTable->isForBattle; };
    if (Rand::Bool(turnsIntoBattleCard) && std::ranges::all_of(listCardUI_activ, isForBattle) &&
        !cardTableS_ForBattle.empty())
        candidate = Rand::List(cardTableS_ForBattle);
    // The roll is tested before the board, so the cells are counted only for offers that won their
    // roll.
    for (const auto& [kind, chance] : offers)
        if (const CardTable& card = cardSaver->Get_CardTable(kind);
            Rand::Bool(chance) && IsWorthOffering(card))
            candidate = &card;

    // These two kinds are refused once the player has no locked cell left.
    const bool needsLockedCell =
        candidate->typeCard == TypeCard::Sea || candidate->typeCard == TypeCard::Do_Expand;
    // The checks are made on the final choice, since a replacement may be shown already or, like
    // `Do_Expand`, may not be open in this match.
    return !IsShown(candidate->typeCard) && (!needsLockedCell || cellMM->COUNT_Lock(true) > 0) &&
           IsInPool(*candidate);
}

bool CardStoreMM::IsWorthOffering(const CardTable& card) const {
    // Stricter than a plain draw: here the price must be covered every time, not just on a roll.
    if (!IsInPool(card) || IsShown(card.typeCard) || !gameSettingMM->IS_cenBuyCard(card.typeCard))
        return false;
    switch (card.typeCard) {
    case TypeCard::UnitUpgrade_Steel: return cellMM->IS_UnitWood(true);
    case TypeCard::UnitUpgrade_Mag: return cellMM->IS_UnitSteel(true);
    case TypeCard::Res_Sawmill:
    // One cell of the type is enough to stop these two, while the default below still offers a
    // card at one cell and stops at two.
    case TypeCard::Res_Mill: return cellMM->COUNT_TypeCell(true, card.typeCell) == 0;
    default: return cellMM->COUNT_TypeCell(true, card.typeCell) < 2;
    }
}

bool CardStoreMM::IsShown(TypeCard kind) const {
    return std::ranges::count(listCardUI_activ, kind, &CardUI::typeCard) > 0;
}

bool CardStoreMM::IsInPool(const CardTable& card) const {
    // Compares addresses and not contents, so the card must be the very table entry that the pool
    // points to.
    return std::ranges::find(cardTableS, &card) != cardTableS.end();
}

} // namespace cog
