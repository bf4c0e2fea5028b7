#pragma once

#include "feedback/windows/wind.h"
#include "progress/adapter/meta_adapter_mm.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cog {

class Button;
class CanvasGroup;
class Card_v2;
struct CardEntry;
class IDataMainManager;
class Stat_STD;

/// Shows one card with its statistics, and sells its next level for upgrade points and gems.
class Wind_CardOne : public WindMetaOne, public IOnChangeMetaAdapter {
public:
    /// The icon of the statistics whose `imgStat` is `kod`.
    struct OneIcon {
        std::string kod;
        Sprite mySprite;
    };

    void OnWake() override;
    void OnEnable() override { Observe(metaAdapterMM->OnChangeMetaAdapter); }
    void Do(IOnChangeMetaAdapter::Tag) override { UpdateInfo(false); }
    void OnOpenWind() override {}
    void OnCloseWind() override {}

    using WindMetaOne::UpdateParam;
    /// Shows the card whose kind has this number.
    void UpdateParam(int index_TypeCardMeta, int indexParam) override;
    /// With `isInit` the rows of statistics are made anew; without it they show their gains.
    void UpdateInfo(bool isInit);
    void ClickUpgrade();
    std::optional<Sprite> Icon(const std::string& kod) const;

    Card_v2* card_v2 = nullptr;
    Text* text_title = nullptr;
    Text* text_description = nullptr;
    SceneObject* TFM_conteinerStat = nullptr;
    Template Prefab_StatStd;
    /// Its object carries a canvas group.
    Button* buttonUpgrade = nullptr;
    /// The room that the button takes, which is given up for a card without levels.
    SceneObject* GOB_Upgrade = nullptr;
    Text* textPriceUpgrade = nullptr;
    std::vector<OneIcon> oneIconS;

private:
    void BuildStats();
    void UpdateStats();
    void ShowUpgrade(const CardEntry& card);
    int Gems() const;

    Injected<IMetaAdapterMM> metaAdapterMM{this};
    Injected<IDataMainManager> dataMainManager{this};
    Injected<Container> diContainer{this};
    CanvasGroup* groupUpgrade = nullptr;
    std::map<std::string, Sprite> dictionary_OneIcon;
    TypeCardMeta typeCardMeta_Curent = TypeCardMeta::not_;
    /// The rows by their `nameStat`.
    std::map<std::string, Stat_STD*> Dictionary_kod_StatSTD;
};

} // namespace cog
