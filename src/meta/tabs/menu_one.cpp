/*
 * Dresses a tab from its menu's table, animates it between two sizes and keeps its badge current.
 * Changes of gems, of the adapter and of the scene state all lead to Set_Cirkl, which works the
 * badge out anew. A click is passed on to MetaMM, and the tab doesn't resize itself.
 */
#include "meta/tabs/menu_one.h"

#include "engine/text/text.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/common/card_upgrade.h"
#include "meta/entry/meta_mm.h"
#include "progress/savers/menu_saver.h"

namespace cog {
namespace {

constexpr float closedAlpha = 0.3f;

} // namespace

void MenuOne::OnEnable() {
    Observe(metaAdapterMM->OnChangeMetaAdapter);
    Observe(sceneState->OnActivate);
    Observe(dataMainManager->OnChangeDataMain);
}

void MenuOne::Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue&, const DataValue&) {
    if (key == DataMainPeremen::META_Gem)
        Set_Cirkl();
}

void MenuOne::Init(TypeMenu typeMenu1, bool isBig1) {
    typeMenu = typeMenu1;
    isBig = isBig1;
    bg_red->color = colors::white.WithAlpha(WantedBackgroundAlpha());
    myRect = &UiRect::Of(Object());
    // Set directly, without a tween, so a new tab has its proper size at once.
    myRect->SetSizeDelta(WantedSize());

    const MenuTable& table = menuSaver->Get_MenuTable(typeMenu);
    icon->sprite = table.icon;
    tmpText->SetText(table.title);
    tmpText->SetFontSize(WantedFontSize());

    Object().Get<Button>().onClick.Add(*this, [this] { ClickButton(); });
    if (!IsOpen())
        icon->color.a = tmpText->color.a = closedAlpha;
    Set_Cirkl();
}

void MenuOne::Resize(bool toBig, float time) {
    // Stores the new state and compares the old one. A tab that already has the wanted size keeps
    // any tween that is under way.
    if (std::exchange(isBig, toBig) == toBig)
        return;
    // Stops an earlier resize, which would otherwise pull the same values the other way.
    tween::Kill(Object());
    fontTween.Kill();
    tween::Kill(*bg_red);

    tween::Resize(*myRect, WantedSize(), time);
    fontTween = tween::FontSize(*tmpText, WantedFontSize(), time);
    tween::Field(*bg_red, bg_red->color.a, WantedBackgroundAlpha(), time);
}

void MenuOne::Set_Cirkl() {
    gob_cirkl->SetActive(false);
    if (typeMenu == TypeMenu::Cards)
        Set_Cirkl_Cards();
}

// Only ever turns the badge on. One card that is open, upgradable and affordable is enough.
void MenuOne::Set_Cirkl_Cards() {
    const int gems = dataMainManager->GetInt(DataMainPeremen::META_Gem);
    const auto isReady = [&](const CardMetaTable& card) {
        return card.isOpenCard && card.isCanProkachka &&
               CanAffordUpgrade(card, *metaAdapterMM->Get_CardMetaSave(card.typeCardMeta), gems);
    };
    if (std::ranges::any_of(metaAdapterMM->Get_list_CardMetaTable(), isReady))
        gob_cirkl->SetActive(true);
}

void MenuOne::ClickButton() {
    if (!isBig && IsOpen())
        mataMM->OpenMenuOne(typeMenu);
}

bool MenuOne::IsOpen() const {
    return menuSaver->Get_MenuSave(typeMenu).isOpenMenu;
}

} // namespace cog
