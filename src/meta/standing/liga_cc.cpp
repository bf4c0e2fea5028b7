/*
 * Draws the player's cups as a share of their league's maxCup, with the league's name and sprite.
 * UpdateLiga animates from an earlier count to the one in the store, which must be saved first.
 * Show then settles the badge, and a rise is announced after that.
 */
#include "meta/standing/liga_cc.h"

#include "engine/text/text.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "foundation/store/data_main_manager.h"
#include "meta/common/price_labels.h"
#include "progress/savers/liga_saver.h"

#include <fmt/format.h>

namespace cog {
namespace {

float Share(int cups, const LigaTable& league) {
    return static_cast<float>(cups) / static_cast<float>(league.maxCup);
}

} // namespace

int LigaCC::CurrentCups() const {
    return dataMainManager->GetInt(DataMainPeremen::COMBAT_CupMy);
}

bool LigaCC::UpdateLiga(float dur, int CUP_from) {
    const int cups = CurrentCups();
    if (CUP_from == cups)
        return false;

    const LigaTable& from = ligaSaver->Get_LigaTable_fromCup(CUP_from);
    const LigaTable& to = ligaSaver->Get_LigaTable_fromCup(cups);
    const bool rises = from.lvlLiga < to.lvlLiga;

    tween::Complete(*mySlider);
    // The bar stays on the old league's scale while it moves. With a maxCup of 100, going from 90
    // to 110 fills it to 100/100, and Show then draws 110 in the new league.
    tween::SliderValue(*mySlider, rises ? 1 : Share(cups, from), dur)
        .OnUpdate([this, &from] {
            // The tables are captured by reference and used after this method has returned, so
            // they must outlive the tween.
            ShowCount(RoundToInt(mySlider->Value() * static_cast<float>(from.maxCup)), from);
        })
        .OnComplete([this, &from, &to, cups, rises] {
            Show(cups);
            if (rises)
                AnnounceRise(from, to);
        });
    return rises;
}

void LigaCC::Show(int cups) {
    const LigaTable& league = ligaSaver->Get_LigaTable_fromCup(cups);
    imgLiga->sprite = league.sprite;
    nameLiga->SetText(league.fullNameLiga);
    mySlider->SetValue(Share(cups, league));
    ShowCount(cups, league);
}

void LigaCC::ShowCount(int cups, const LigaTable& league) {
    SetTextInRow(*countCup, fmt::format("{}/{}", cups, league.maxCup));
}

void LigaCC::AnnounceRise(const LigaTable& from, const LigaTable& to) {
    // The notice is shown first and then given its sprites: the old league's at 0, the new one's
    // at 1.
    uiJustMetaMM->ShowUIJust(TypeUIJustMeta::newTierLiga);
    uiJustMetaMM->UpdateParam(TypeUIJustMeta::newTierLiga, from.sprite, 0);
    uiJustMetaMM->UpdateParam(TypeUIJustMeta::newTierLiga, to.sprite, 1);
}

} // namespace cog
