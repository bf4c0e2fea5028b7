/*
 * Draws card tiles from the face and record that the adapter holds for a kind of card.
 * `ShowPicture` sets what the tiles share, and each `SetVizual` adds its own parts: a title in
 * `Card_v1`, and level, progress and lock in `Card_v2`. The kind comes from `Init`, or from a
 * preset in `OnStart`.
 */
#include "meta/cards/card_tiles.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "meta/cards/card_entry.h"
#include "meta/common/card_upgrade.h"

namespace cog {

void CardTile::OnStart() {
    if (!isNeedInit || init_TypeCardMeta == TypeCardMeta::not_)
        return;
    typeCardMeta = init_TypeCardMeta;
    SetVizual();
}

// Returns the entry so that the caller need not look it up again. Throws for a kind that the
// adapter lacks.
CardEntry CardTile::ShowPicture() {
    const CardEntry card = CardEntry::Of(*metaAdapterMM, typeCardMeta);
    image_BG->color = card.face.bgColor;
    image_icon->sprite = card.face.mainSprite;
    return card;
}

void Card_v1::Init(TypeCardMeta typeCardMeta1) {
    typeCardMeta = typeCardMeta1;
    SetVizual();
}

void Card_v1::SetVizual() {
    title->SetText(ShowPicture().face.title);
}

void Card_v2::OnWake() {
    Object().Get<Button>().onClick.Add(*this, [this] { ClickButton(); });
}

void Card_v2::OnEnable() {
    Observe(metaAdapterMM->OnChangeMetaAdapter);
    Observe(sceneState->OnActivate);
}

void Card_v2::Init(TypeCardMeta TypeCardMeta1, bool isCanClick1) {
    typeCardMeta = TypeCardMeta1;
    isCanClick = isCanClick1;
    SetVizual();
}

void Card_v2::SetVizual() {
    // A tile without a kind stays as it is.
    if (typeCardMeta == TypeCardMeta::not_)
        return;
    const CardEntry card = ShowPicture();
    title_top->SetText(card.face.title);
    title_bottom->SetText(card.face.title);
    if (card.face.isCanProkachka)
        ShowProgress(card);

    const bool showsLevel = card.face.isCanProkachka && card.face.isOpenCard;
    // With `isHideDopInfo` set, a tile that shows its level has neither title.
    title_top->Object().SetActive(showsLevel && !isHideDopInfo);
    title_bottom->Object().SetActive(!showsLevel);
    GOB_Lvl->SetActive(showsLevel);
    GOB_Progress->SetActive(showsLevel);
    if (!card.face.isOpenCard)
        GOB_Lock->SetActive(true);
}

void Card_v2::ShowProgress(const CardEntry& card) {
    const int points = card.record.upgradePoints;
    const int need = PointsForNextLevel(card.face);
    text_LvL->SetText(fmt::format("Lvl {}", card.face.lvlCard));
    Text_Progress->SetText(fmt::format("{}/{}", points, need));
    // 7 points of 10 give 0.7, and surplus points give more than 1.
    Slider_Progress->SetValue(static_cast<float>(points) / static_cast<float>(need));
    GOB_array_Progress->SetActive(points >= need);
}

void Card_v2::ClickButton() {
    // The order matters: the empty kind is ruled out before `CardEntry::Of`, which may throw.
    if (typeCardMeta == TypeCardMeta::not_ || !isCanClick ||
        !CardEntry::Of(*metaAdapterMM, typeCardMeta).face.isOpenCard)
        return;
    windMetaMM->OpenWind(TypeWindMeta::Wind_CardOne);
    windMetaMM->UpdateParam(TypeWindMeta::Wind_CardOne, static_cast<int>(typeCardMeta), 0);
}

} // namespace cog
