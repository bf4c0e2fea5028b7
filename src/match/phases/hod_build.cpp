/*
 * Opens the dial, the counters, the store and the top window for the timed build phase, and puts
 * them away again in the same order on leaving.
 */
#include "match/phases/hod_build.h"

#include "feedback/windows/wind_manager.h"
#include "match/dial/krug_mm.h"
#include "match/opponent/enemy_mm.h"
#include "match/phases/hod_battle.h"
#include "match/resources/res_mm.h"
#include "match/settings/game_setting_mm.h"
#include "match/store/card_store_mm.h"
#include "match/timer/time_mm.h"

namespace cog {

void Hod_Build::Enter() {
    constexpr float buildSeconds = 60;
    krugMM->StartProcess();
    resMM->ShowRes();
    cardStoreMM->ShowThreeCard();
    windManager->OpenWind(TypeWind::top);
    // The callback makes the timer itself lead to the battle after sixty seconds.
    timeMM->ProcessTime(buildSeconds, [this] { hodManager->SwitchHod<Hod_Battle>(); });
    gameSettingMM->isHod_Build = true;
    enemyMM->ProcessGame_start();
}

void Hod_Build::Exit() {
    krugMM->FinishProcess();
    resMM->HiedRes();
    cardStoreMM->HideStore();
    windManager->CloseWind(TypeWind::top, 0);
    // From here on the store refuses to reroll.
    gameSettingMM->isHod_Build = false;
    enemyMM->ProcessGame_stop();
}

} // namespace cog
