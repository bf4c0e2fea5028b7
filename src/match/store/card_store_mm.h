#pragma once

#include "foundation/base/abstract_service.h"
#include "match/store/card_pool.h"
#include "progress/kinds/match_kinds.h"

namespace cog {

class CardSaver;
class CardUI;
class CellMM;
class CellOne;
class GameSettingMM;
struct CardTable;

/// The row of cards that the player buys from, and the luck that fills it.
class CardStoreMM : public AbstractService<CardStoreMM> {
public:
    /// Builds the pools from the cards that are open now.
    void Init();

    /// Shows the store with a fresh row, or an empty one.
    void ShowThreeCard();
    void ShowStore();
    void HideStore();
    /// Deals a fresh row, but only in a build phase.
    void ClickReroll();
    /// Shows the store with this card alone.
    CardUI& TUTORIAL_CreateNewCard(TypeCard typeCard);

    /// Adds a card in a new slot, or in the given one. With `isAnim` it rises from below the screen.
    CardUI& PlusCard(const CardTable& cardTable, bool isAnim);
    CardUI& PlusCard2(const CardTable& cardTable, bool isAnim, SceneObject& place1);
    /// Deals a new card into the slot of one that was played.
    void UserUseCard(CardUI& cardUI, CellOne& cellOne);

    /// Draws by weight, with a leaning towards what the player can pay for and what the board lacks. It
    /// avoids the cards that are shown, as far as the pool allows.
    const CardTable& Get_Random_CardTable() const;

    SceneObject* GOB_contStore = nullptr;
    /// The row, which holds the slots.
    SceneObject* TFM_Bottom = nullptr;
    Template PlaceForStore;
    Template prefabCard_UI;

    /// The cards that are shown, oldest first.
    std::vector<CardUI*> listCardUI_activ;
    /// The open cards, and those of them that are for battle.
    CardPool cardTableS;
    CardPool cardTableS_ForBattle;

private:
    void ClearRow();

    // The steps of a draw, in card_draw.cpp.

    /// One attempt: leaves its last choice in `candidate`, and tells whether that will do.
    bool TryDraw(const CardTable*& candidate) const;
    /// Whether a card may take the place of the one that was drawn.
    bool IsWorthOffering(const CardTable& card) const;
    bool IsShown(TypeCard kind) const;
    bool IsInPool(const CardTable& card) const;

    Injected<CardSaver> cardSaver{this};
    Injected<GameSettingMM> gameSettingMM{this};
    Injected<CellMM> cellMM{this};
    Injected<Container> diContainer{this};
};

} // namespace cog
