#pragma once

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "foundation/savers/abstract_saver.h"
#include "progress/kinds/match_kinds.h"

namespace cog {

/// The player's progress with one card.
struct CardSave {
    TypeCard typeCard = TypeCard::not_;
    /// Only open cards are dealt, to either side.
    bool isOpenCard = false;

    auto Fields() { return std::array{Field{"typeCard", &typeCard}, Field{"isOpenCard", &isOpenCard}}; }
};

/// A card: its face, its price and what it does.
struct CardTable {
    TypeCard typeCard = TypeCard::not_;
    CardSave CardSaveBegin;
    /// The kind of cell that it makes.
    TypeCell typeCell = TypeCell::not_;
    /// Further camps or towers whose level it raises, as it raises that of `typeCell`.
    TypeCell typeCell2 = TypeCell::not_;
    TypeCell typeCell3 = TypeCell::not_;

    TypeResResult typeResResult = TypeResResult::not_;
    std::string title;
    std::string description;
    std::string descriptionRU;
    Color bgColor = colors::clear;
    Sprite mainSprite;

    bool isForBattle = false;
    /// How many times it is in the pool that cards are drawn from.
    int chanceVipast = 1;
    int price_coin = 0;
    int price_wood = 0;
    int price_food = 0;
    int price_steel = 0;
    int price_gem = 0;
    /// The experience at which the end of a match unlocks it.
    int experienceForOpen = -1;
    /// The opponent pays its own rising price for it.
    bool isExpand = false;

    int Price(TypeRes resource) const;
};

struct IOnChangeCard : Hook<IOnChangeCard> {};

/// The cards of the match, and which of them the player has.
class CardSaver : public AbstractSaver<TypeCard, CardSave, CardTable, CardSaver> {
public:
    CardSaver() : AbstractSaver(&CardTable::typeCard, &CardTable::CardSaveBegin, &CardSave::typeCard) {}

    bool Save() override { return SaveAndNotify(OnChangeCard); }

    const CardTable& Get_CardTable(TypeCard kind) const { return Get_Table(kind); }
    const std::vector<CardTable>& Get_CardTableALL() const { return xxxTableS; }
    CardSave& Get_CardSave(TypeCard kind) { return Get_Save(kind); }
    std::vector<CardSave>& Get_CardSaveS() { return list_XXXSave; }

    ObserverList<IOnChangeCard> OnChangeCard;
};

} // namespace cog
