/*
 * Fills a store card from its CardTable, prices it and takes the price from the purse. Init has to
 * run first, since it sets the table, canvas group and user action that the rest reads. SetPrice
 * asks Price about each resource, and SetRes paints the result and gathers isCanBuy, which
 * OnPointerDown later goes by. UseCard asks the same Price, so what is shown and what is paid
 * follow one rule.
 */
#include "match/store/card_ui.h"

#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "match/cells/hod_cell.h"
#include "match/drag/user_action_card.h"
#include "match/settings/game_setting_mm.h"
#include "progress/savers/card_saver.h"

namespace cog {
namespace {

constexpr float unaffordableAlpha = 0.6f;

} // namespace

void CardUI::Init(TypeCard typeCard1) {
    typeCard = typeCard1;
    cardTable = &cardSaver->Get_CardTable(typeCard);
    myCanvasGroup = &Object().Get<CanvasGroup>();
    // The cast to a reference throws if the manager holds another kind of action under Card, so a
    // wrong setup fails here and not at the first press.
    userAction_Card =
        &dynamic_cast<UserAction_Card&>(userActionManager->Get_UserAction(TypeUserAction::Card));

    title->SetText(cardTable->title);
    imageMask->color = cardTable->bgColor;
    imageIcon->sprite = cardTable->mainSprite;
    imageScenery->sprite = UseOf(typeCard) == CardUse::OnSea ? spriteSea : spriteLand;
    GOB_Result->SetActive(cardTable->typeResResult != TypeResResult::not_);
    image_Result->sprite = ResultSprite();
    Set_InActiv();
    SetPrice();
}

Sprite CardUI::ResultSprite() const {
    using enum TypeResResult;
    switch (const TypeResResult result = cardTable->typeResResult) {
    case not_: return {};
    case Uprgede: return spriteUpgrege;
    case Unit: return spriteUnit;
    case Tower: return spriteTower;
    case Res_Coin:
    case Res_Wood:
    case Red_Food:
    case Res_Steel:
    // The cast holds only while these results have the same numeric values as their TypeRes
    // counterparts.
    case Res_Gem: return resSaver->Get_ResTable(static_cast<TypeRes>(result)).mySprite;
    }
    throw std::out_of_range("typeResResult has no badge");
}

int CardUI::Price(TypeRes typeRes) const {
    if (UseOf(typeCard) == CardUse::OnLock) {
        const bool hasCoins = resSaver->Get_ResSave(TypeRes::Res_Coin).isOpenRes;
        // Without open coins, a locked cell asks for no coins and its other prices come from the
        // table. With them, coins replace wood and food, and other resources still come from the
        // table.
        if (typeRes == TypeRes::Res_Coin)
            return hasCoins ? gameSettingMM->priceCoin_DoExpand_sea : 0;
        if (hasCoins && (typeRes == TypeRes::Res_Wood || typeRes == TypeRes::Res_Food))
            return 0;
    }
    return cardTable->Price(typeRes);
}

void CardUI::SetPrice() {
    const auto isAsked = [this](TypeRes resource) { return Price(resource) > 0; };
    const auto count = std::ranges::count_if(allResources, isAsked);
    GOB_priceFree->SetActive(count == 0);
    GOB_price1->SetActive(count == 1);
    GOB_price2->SetActive(count >= 2);

    // SetRes can only turn this to false, so it starts as true on every refresh. A free card calls
    // no SetRes and stays buyable.
    isCanBuy = true;
    std::size_t slot = 0;
    for (const TypeRes resource : allResources) {
        if (!isAsked(resource))
            continue;
        if (count == 1)
            SetRes(Price(resource), *price1_text, *price1_Image, resource);
        else
            SetRes(Price(resource), *price2_text[slot], *price2_Image[slot], resource);
        // The slot goes from 0 to 1 and stays there, which keeps the index within the two-element
        // arrays.
        slot = 1;
    }
    myCanvasGroup->alpha = isCanBuy ? 1 : unaffordableAlpha;
}

void CardUI::SetRes(int price, Text& text, Image& image, TypeRes typeRes) {
    const bool isCovered = resSaver->Get_ResSave(typeRes).countRes >= price;
    text.SetText(std::to_string(price));
    text.color = isCovered ? title->color : colors::red;
    image.sprite = resSaver->Get_ResTable(typeRes).mySprite;
    // An earlier shortfall is kept. With 10 wood and 5 food against a price of 8 each, wood
    // passes, food fails, and the card ends up unaffordable.
    isCanBuy = isCanBuy && isCovered;
}

void CardUI::UseCard() {
    for (const TypeRes resource : allResources)
        if (const int price = Price(resource); price > 0)
            UseCard1(price, resource);
    // The price rises after the payment, because Price reads it during the loop. At a price of 5
    // this card takes 5 coins, and the next one asks for 6.
    if (UseOf(typeCard) == CardUse::OnLock)
        ++gameSettingMM->priceCoin_DoExpand_sea;
    resSaver->Save();
}

void CardUI::OnPointerDown(const PointerEvent&) {
    if (isCanBuy)
        userAction_Card->StartProcessMover(*this);
}

} // namespace cog
