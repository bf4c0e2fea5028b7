/*
 * Plays one battle as a single script: the armies deploy and fight until a side has won, and the
 * loser gives up a life. If that was its last, the match goes on to the won or lost phase;
 * otherwise the boards return and building begins again. Every wait hangs on the token that Exit
 * cancels, so leaving the phase also stops the script.
 */
#include "match/phases/hod_battle.h"

#include "feedback/windows/wind_manager.h"
#include "foundation/store/data_main_manager.h"
#include "match/army/props_mm.h"
#include "match/army/ui_wind_slider_hp.h"
#include "match/army/unit_mm.h"
#include "match/board/cell_mm.h"
#include "match/phases/hod_build.h"
#include "match/phases/hod_result.h"

namespace cog {
namespace {

constexpr TypeWind healthWindow = TypeWind::Battle_ProcessBattleHP;

} // namespace

void Hod_Battle::Enter() {
    Run(BattleProcess());
    windManager->OpenWind(TypeWind::top);
}

void Hod_Battle::Exit() {
    cts.Cancel();
    windManager->CloseWind(TypeWind::top, 0);
}

Task Hod_Battle::BattleProcess() {
    // Renew comes first because all later waits, also those in the helpers, ask for the current
    // token.
    co_await NextFrame(cts.Renew());
    co_await Deploy();
    co_await Delay(2, cts.Token());
    // The armies are tested five times a second, and not before the first pause is over.
    do
        co_await Delay(0.2f, cts.Token());
    while (!unitMM->IS_winMy() && !unitMM->IS_winEnemy());

    // When both armies are gone, the round is the player's.
    const bool isWon = unitMM->IS_winMy();
    unitMM->StopBattle();
    // The life is taken from the loser, so the flag is turned round: a won round costs the
    // opponent one.
    if (TakeLife(!isWon)) {
        if (isWon)
            hodManager->SwitchHod<Hod_Win>();
        else
            hodManager->SwitchHod<Hod_Lost>();
        co_return;
    }

    if (isWon)
        co_await Announce(TypeUIJust::Win_Battle, 2);
    else
        co_await Announce(TypeUIJust::Lost_Battle, 3);
    co_await ReturnToBoards();
    hodManager->SwitchHod<Hod_Build>();
}

// The pauses of 1, 0.7 and 1.5 seconds put the start of the fight 3.2 seconds after the call.
Task Hod_Battle::Deploy() {
    cellMM->StartBattle(1);
    co_await Delay(1, cts.Token());

    windManager->OpenWind(healthWindow);
    windManager->UpdateParam(healthWindow, UI_WindSliderHP::marchingIn, 0);
    propsMM->ShowProps(0.7f);
    co_await Delay(0.7f, cts.Token());

    unitMM->PodgotovkaBattle(1);
    co_await Delay(1.5f, cts.Token());

    uiJustManager->ShowUIJust(TypeUIJust::Notion_Red);
    uiJustManager->UpdateParam(TypeUIJust::Notion_Red, "FIGHT", 0);
    windManager->UpdateParam(healthWindow, UI_WindSliderHP::fighting, 0);
    unitMM->GoBattle();
}

Task Hod_Battle::Announce(TypeUIJust notice, float seconds) {
    uiJustManager->ShowUIJust(notice);
    co_await Delay(seconds, cts.Token());
    uiJustManager->HideUIJust(notice);
}

Task Hod_Battle::ReturnToBoards() {
    windManager->CloseWind(healthWindow, 0);
    unitMM->EndBattle();
    propsMM->HideProps();
    cellMM->FinishBattle(1);
    // Holds back the build phase, which the caller enters next, until the boards have had time to
    // return.
    co_await Delay(1.5f, cts.Token());
}

bool Hod_Battle::TakeLife(bool isMy) {
    const DataMainPeremen lives = isMy ? DataMainPeremen::COMBAT_LifeMy : DataMainPeremen::COMBAT_LifeEnemy;
    dataMainManager->MinusDataMain(lives, 1, false);
    // True when no life is left: going from 1 to 0 ends the match, from 2 to 1 does not.
    return dataMainManager->GetInt(lives) < 1;
}

} // namespace cog
