/*
 * Draws the battle button for the selected arena and starts a match there if the page is open and
 * the gems cover the fee. The index of the last drawing is kept, so that a change in gems can
 * redraw the same arena.
 */
#include "meta/arenas/but_pvp.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "meta/arenas/arena_cc.h"
#include "meta/arenas/arena_one.h"
#include "meta/common/price_labels.h"
#include "meta/entry/meta_mm.h"
#include "progress/savers/arena_saver.h"

namespace cog {

void ButPVP::OnWake() {
    buttonThis->onClick.Add(*this, [this] { ClickPVP(); });
}

void ButPVP::Do(IOnChangeDataMain::Tag, DataMainPeremen key, const DataValue&, const DataValue&) {
    if (key == DataMainPeremen::META_Gem)
        UpdateButton();
}

void ButPVP::UpdateButton() {
    if (indexArenaCurent != -1)
        UpdateButton(indexArenaCurent);
}

void ButPVP::UpdateButton(int indexArena) {
    indexArenaCurent = indexArena;
    const ArenaSave& arena = arenaSaver->Get_ArenaSave(indexArena + 1);
    const int fee = arenaSaver->Get_Enter_Gem(indexArena + 1);
    const bool isPlayable = arena.isOpen && !arena.isComplete;

    group_fee->Object().SetActive(fee != 0);
    group_notfee->Object().SetActive(fee == 0);
    ShowPrice(*textPrice, fee, Gems());
    group_fee->alpha = group_notfee->alpha = isPlayable ? 1 : 0.35f;
    // Gems play no part here: the button can be pressed without enough of them, and `ClickPVP`
    // then does nothing.
    buttonThis->interactable = isPlayable;

    pulseTween.Kill();
    // A pulse stopped midway may leave the scale between 1 and 1.1, so it is reset before another
    // starts.
    buttonThis->Object().SetLocalScale(1);
    if (isPlayable && Gems() >= fee)
        pulseTween = tween::Scale(buttonThis->Object(), 1.1f, 0.7f).Yoyo();
}

void ButPVP::ClickPVP() {
    const ArenaOne& page = metaMM->arenaCC->Get_MArenaCurent();
    if (page.isOpen && Gems() >= arenaSaver->Get_Enter_Gem(page.nomerArena))
        metaMM->StartGame(page.nomerArena);
}

} // namespace cog
