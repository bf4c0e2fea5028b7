/*
 * Manages the row of cards in the store. Each card sits in a slot under `TFM_Bottom`, and
 * `listCardUI_activ` records which cards are shown. The draw reads that list to avoid repeats, so
 * it has to be up to date before a card is drawn. `Init` must come before the first draw, since it
 * fills the pools.
 */
#include "match/store/card_store_mm.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/layout.h"
#include "match/settings/game_setting_mm.h"
#include "match/store/card_ui.h"
#include "progress/savers/card_saver.h"

namespace cog {
namespace {

constexpr int cardsInRow = 3;

/// An object lasts until the end of the frame; hidden, it at least makes room in the row at once.
void Discard(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

} // namespace

void CardStoreMM::Init() {
    ClearRow();
    cardTableS = OpenCards(*cardSaver);
    cardTableS_ForBattle = BattleCards(cardTableS);
}

void CardStoreMM::ClearRow() {
    for (SceneObject* slot : TFM_Bottom->Children())
        Discard(*slot);
    // The cards go with their slots, so keeping the list would leave pointers to destroyed
    // objects.
    listCardUI_activ.clear();
}

void CardStoreMM::ShowStore() {
    ClearRow();
    GOB_contStore->SetActive(true);
}

void CardStoreMM::HideStore() {
    ClearRow();
    GOB_contStore->SetActive(false);
}

void CardStoreMM::ShowThreeCard() {
    ShowStore();
    // Each card joins the list before the next is drawn, so the third draw already avoids the
    // first two.
    for (int i = 0; i < cardsInRow; ++i)
        PlusCard(Get_Random_CardTable(), true);
}

void CardStoreMM::ClickReroll() {
    if (gameSettingMM->isHod_Build)
        ShowThreeCard();
}

CardUI& CardStoreMM::TUTORIAL_CreateNewCard(TypeCard typeCard) {
    ShowStore();
    return PlusCard(cardSaver->Get_CardTable(typeCard), true);
}

CardUI& CardStoreMM::PlusCard(const CardTable& cardTable, bool isAnim) {
    return PlusCard2(cardTable, isAnim, diContainer->Instantiate(PlaceForStore, TFM_Bottom));
}

CardUI& CardStoreMM::PlusCard2(const CardTable& cardTable, bool isAnim, SceneObject& place1) {
    SceneObject& object = diContainer->Instantiate(prefabCard_UI, &place1);
    auto& card = object.Get<CardUI>();
    card.Init(cardTable.typeCard);
    UiRect& rect = UiRect::Of(object);
    if (isAnim)
        tween::MoveAnchoredY(rect, rect.AnchoredPosition().y, 0.5f).From(-300.0f);
    // The new slot changes the row's layout, which is brought up to date here at once.
    RebuildLayout(UiRect::Of(*TFM_Bottom));
    return *listCardUI_activ.emplace_back(&card);
}

void CardStoreMM::UserUseCard(CardUI& cardUI, CellOne&) {
    // Off the list before the draw, so the kind just played may be dealt again.
    std::erase(listCardUI_activ, &cardUI);
    Discard(cardUI.Object());
    // The played card still exists until the frame ends, so its parent can be read. The slot
    // stays, and the new card takes the same place in the row, though it goes to the end of the
    // list.
    PlusCard2(Get_Random_CardTable(), true, *cardUI.Object().Parent());
}

} // namespace cog
