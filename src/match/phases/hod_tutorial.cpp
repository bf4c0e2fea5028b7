/*
 * Publishes the `TutorialCC` in the shared settings and hands the phase over to it.
 */
#include "match/phases/hod_tutorial.h"

#include "feedback/windows/wind_manager.h"
#include "match/resources/res_mm.h"
#include "match/settings/game_setting_mm.h"
#include "match/tutorial/tutorial_cc.h"

namespace cog {

void Hod_Tutorial::Enter() {
    gameSettingMM->isTutorial = true;
    gameSettingMM->tutorialCC = &Object().GetInChildren<TutorialCC>();
    resMM->ShowRes();
    windManager->OpenWind(TypeWind::top);
    // Started last, when the flag, the pointer and the counters are already in place.
    gameSettingMM->tutorialCC->Init();
}

void Hod_Tutorial::Exit() {
    gameSettingMM->isTutorial = false;
    resMM->HiedRes();
    windManager->CloseWind(TypeWind::top, 0);
}

} // namespace cog
