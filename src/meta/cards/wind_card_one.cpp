/*
 * Wires the upgrade button and the icon table on waking, then shows the card that UpdateParam
 * names. That call builds the rows of statistics anew, while later changes in the adapter only
 * refresh them, so the rows keep the values that their gains are measured from. A tap on the
 * button takes points and gems, raises the level and saves.
 */
#include "meta/cards/wind_card_one.h"

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "foundation/store/data_main_manager.h"
#include "meta/cards/card_entry.h"
#include "meta/cards/card_tiles.h"
#include "meta/cards/stat_std.h"
#include "meta/common/card_upgrade.h"
#include "meta/common/children.h"
#include "meta/common/price_labels.h"

namespace cog {
namespace {

// Throws on a repeated key, since emplace alone would keep the first value and drop the second
// unnoticed.
template <class Value>
void AddOnce(std::map<std::string, Value>& map, const std::string& key, Value value) {
    if (!map.emplace(key, value).second)
        throw std::invalid_argument(fmt::format("The card window has \"{}\" twice", key));
}

} // namespace

void Wind_CardOne::OnWake() {
    buttonUpgrade->onClick.Add(*this, [this] { ClickUpgrade(); });
    // ShowUpgrade works through this group, so it has to be found before a card is shown.
    groupUpgrade = &buttonUpgrade->Object().Get<CanvasGroup>();
    for (const OneIcon& icon : oneIconS)
        AddOnce(dictionary_OneIcon, icon.kod, icon.mySprite);
}

std::optional<Sprite> Wind_CardOne::Icon(const std::string& kod) const {
    const auto icon = dictionary_OneIcon.find(kod);
    return icon == dictionary_OneIcon.end() ? std::nullopt : std::optional(icon->second);
}

void Wind_CardOne::UpdateParam(int index_TypeCardMeta, int) {
    typeCardMeta_Curent = static_cast<TypeCardMeta>(index_TypeCardMeta);
    UpdateInfo(true);
}

void Wind_CardOne::UpdateInfo(bool isInit) {
    // A change in the adapter can arrive before a card was chosen, and then there is nothing to
    // draw.
    if (typeCardMeta_Curent == TypeCardMeta::not_)
        return;
    const CardEntry card = CardEntry::Of(*metaAdapterMM, typeCardMeta_Curent);
    card_v2->Init(typeCardMeta_Curent, false);
    text_title->SetText(card.face.title);
    text_description->SetText(card.face.description);
    if (isInit)
        BuildStats();
    else
        UpdateStats();
    ShowUpgrade(card);
}

void Wind_CardOne::BuildStats() {
    DestroyChildren(*TFM_conteinerStat);
    // The map points at the rows just destroyed, so it is emptied with them; old names left in it
    // would also make AddOnce throw.
    Dictionary_kod_StatSTD.clear();
    for (const StatAdapter& stat : metaAdapterMM->Get_List_StatAdapter(typeCardMeta_Curent)) {
        if (stat.typeStatAdapter != TypeStatAdapter::cardStd)
            continue;
        auto& row = diContainer->Instantiate(Prefab_StatStd, TFM_conteinerStat).Get<Stat_STD>();
        row.Init(stat, *this);
        AddOnce(Dictionary_kod_StatSTD, stat.nameStat, &row);
    }
}

void Wind_CardOne::UpdateStats() {
    for (const StatAdapter& stat : metaAdapterMM->Get_List_StatAdapter(typeCardMeta_Curent)) {
        const auto row = Dictionary_kod_StatSTD.find(stat.nameStat);
        // A statistic that had no row when the rows were built is passed over here until the next
        // build.
        if (stat.typeStatAdapter == TypeStatAdapter::cardStd && row != Dictionary_kod_StatSTD.end())
            row->second->UpdateStat(stat);
    }
}

void Wind_CardOne::ShowUpgrade(const CardEntry& card) {
    GOB_Upgrade->SetActive(card.face.isCanProkachka);
    groupUpgrade->interactable = card.face.isCanProkachka;
    if (!card.face.isCanProkachka) {
        groupUpgrade->alpha = 0;
        return;
    }
    ShowPrice(*textPriceUpgrade, card.face.GetPrice_lvlCard(), Gems());
    // Too few points or gems only dim the button, which still takes taps, so ClickUpgrade checks
    // the cost again.
    groupUpgrade->alpha = CanAffordUpgrade(card.face, card.record, Gems()) ? 1 : 0.5f;
}

void Wind_CardOne::ClickUpgrade() {
    const CardEntry card = CardEntry::Of(*metaAdapterMM, typeCardMeta_Curent);
    if (!CanAffordUpgrade(card.face, card.record, Gems()))
        return UpdateInfo(false);
    // Points and price are both read before PlusLevel raises the level that they pay for.
    card.record.upgradePoints -= PointsForNextLevel(card.face);
    dataMainManager->MinusDataMain(DataMainPeremen::META_Gem, card.face.GetPrice_lvlCard(), true);
    metaAdapterMM->PlusLevel(typeCardMeta_Curent);
    metaAdapterMM->Save();
}

int Wind_CardOne::Gems() const {
    return dataMainManager->GetInt(DataMainPeremen::META_Gem);
}

} // namespace cog
