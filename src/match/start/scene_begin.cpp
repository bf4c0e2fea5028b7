/*
 * Waits for the publisher to finish its setup, then resets the counts and the combat state and
 * picks the next scene, which is the battle at level 1 and the menu otherwise.
 */
#include "match/start/scene_begin.h"

#include "engine/runtime/quillet.h"
#include "foundation/loading/scene_manager.h"
#include "progress/combat/combat_manager.h"
#include "progress/kinds/scene_index.h"
#include "progress/savers/res_saver.h"

namespace cog {

void SceneBegin_C::OnStart() {
    // The event may come after this object is gone, so the callback holds a `Ref` and tests it
    // before use.
    Engine::Current().platform.Publisher().SubscribeOnInitFinishedEvent(
        [entry = Ref<SceneBegin_C>(*this)](bool adConsent, bool trackingConsent) {
            if (entry)
                entry->LoadScene(adConsent, trackingConsent);
        });
}

void SceneBegin_C::GO() {
    using enum DataMainPeremen;
    // `Hod_Loading::Enter` turns back to the start scene while this is false.
    combatManager->COMBAT_isInit = true;
    resSaver->ResetOnlyCount();
    combatManager->GAME_Reset();
    if (dataMainManager->GetInt(nLevel) != 1) {
        sceneManager->LoadSceneAsync(scene_index::menu);
        return;
    }

    // The tutorial counts as a match in the first arena.
    dataMainManager->SetDataMain(COMBAT_numberArena, 1, false);
    // Flags from an earlier match must not carry over into this one.
    for (const DataMainPeremen flag :
         {COMBAT_isPlayStart, COMBAT_isPlayEnd, COMBAT_isHaveReward_win, COMBAT_isHaveReward_loss})
        dataMainManager->SetDataMain(flag, false, false);
    dataMainManager->Save();
    sceneManager->LoadSceneAsync(scene_index::battle);
}

} // namespace cog
