/*
 * Plays the search for an opponent in two windows that hand over to each other. The first shows
 * the arena that `MetaMM::StartGame` stored and goes on to the battle if there is a network;
 * otherwise the second waits for one and opens the first again.
 */
#include "meta/opponent/opponent_windows.h"

#include "engine/runtime/engine.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "feedback/windows/wind_manager.h"
#include "foundation/helpers/rand.h"
#include "foundation/loading/scene_manager.h"
#include "foundation/store/data_main_manager.h"
#include "progress/kinds/scene_index.h"
#include "progress/savers/arena_saver.h"

#include <fmt/format.h>

namespace cog {
namespace {

bool HasNetwork() {
    return Engine::Current().platform.Reachability() != NetworkReachability::NotReachable;
}

} // namespace

void Wind_FindOpponent::OnOpenWind() {
    const int numberArena = dataMainManager->GetInt(DataMainPeremen::COMBAT_numberArena);
    imageMain->sprite = arenaSaver->Get_ArenaTable(numberArena).sprite;
    textArena->SetText(fmt::format("Arena {}", numberArena));

    if (HasNetwork()) {
        tween::AfterReal(*this, Rand::Float(1, 7),
                         [this] { sceneManager->LoadSceneAsync(scene_index::battle); });
    } else {
        // Opened before this window closes, so that `StartGame` finds one of the two open
        // throughout.
        windManager->OpenWind(TypeWindMeta::NoInter);
        DoCloseWind();
    }
}

Task Wind_NoInter::NoInter() {
    const CancelToken token = cts.Renew();
    // Waits a second before each check, the first included.
    do {
        co_await Delay(1, token);
    } while (!HasNetwork());
    windManager->OpenWind(TypeWindMeta::FindOpponent);
    DoCloseWind();
}

} // namespace cog
