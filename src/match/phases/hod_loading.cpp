/*
 * Prepares a match before play begins. Entering first checks that the combat state was set up, and
 * goes back to the start scene if not. Otherwise the settings, the new game and the services are
 * set up in turn, and after a short delay the level decides which phase comes next.
 */
#include "match/phases/hod_loading.h"

#include "engine/runtime/quillet.h"
#include "engine/tween/tween.h"
#include "foundation/helpers/rand.h"
#include "foundation/loading/scene_manager.h"
#include "match/army/props_mm.h"
#include "match/army/unit_mm.h"
#include "match/board/cell_mm.h"
#include "match/dial/krug_mm.h"
#include "match/opponent/enemy_mm.h"
#include "match/phases/hod_build.h"
#include "match/phases/hod_tutorial.h"
#include "match/resources/res_mm.h"
#include "match/settings/camera_mm.h"
#include "match/settings/game_setting_mm.h"
#include "match/store/card_mm.h"
#include "match/store/card_store_mm.h"
#include "match/units/attack_mm.h"
#include "progress/combat/combat_manager.h"
#include "progress/kinds/scene_index.h"

namespace cog {

int Hod_Loading::LivesAt(int level) {
    // Level 1 gives two lives, levels 2 to 5 give three, and level 6 gives four.
    if (level < 2)
        return 2;
    return level <= 5 ? 3 : 4;
}

void Hod_Loading::Enter() {
    // `SceneBegin_C::GO` sets this flag, so it is missing when the match was reached without the
    // start scene. Returning here leaves the services without their setup.
    if (!combatManager->COMBAT_isInit) {
        tween::KillAll();
        sceneManager->LoadSceneAsync(scene_index::start);
        return;
    }

    Engine::Current().platform.Publisher().OnGameStarted(Level());
    gameSettingMM->Init(*hodManager);
    combatManager->GAME_newGame(LivesAt(Level()), DrawOpponentCups());
    combatManager->GAME_start();
    InitServices();
    tween::AfterReal(*this, 0.1f, [this] { BeginPlay(); });
}

int Hod_Loading::Level() const {
    return dataMainManager->GetInt(DataMainPeremen::nLevel);
}

int Hod_Loading::DrawOpponentCups() const {
    const int mine = dataMainManager->GetInt(DataMainPeremen::COMBAT_CupMy);
    // With 30 cups the draw starts at 20 and reaches about 50. With 3 it could fall to -7, which
    // the floor raises to 5.
    return std::max(Rand::Int(mine - 10, mine + 20), 5);
}

void Hod_Loading::InitServices() {
    propsMM->Init();
    attackMM->Init();
    cameraMM->Init();
    cellMM->Init();
    krugMM->Init();
    resMM->Init();
    cardMM->Init();
    cardStoreMM->Init();
    // Last, since the opponent reads both boards.
    enemyMM->Init();
}

void Hod_Loading::BeginPlay() {
    if (Level() == 1)
        hodManager->SwitchHod<Hod_Tutorial>();
    else
        hodManager->SwitchHod<Hod_Build>();
}

} // namespace cog
