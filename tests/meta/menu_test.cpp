/*
 * Starts games for the tests on prepared progress and brings the menu to rest. Each start empties
 * the recipes of the start and battle scenes, so that neither adds content of its own, and runs
 * frames before progress is touched. Settle asks IsAtRest every quarter of a second and taps in
 * between, and it throws when the menu takes too long.
 */
#include "meta/menu_test.h"

#include "engine/ui/canvas_group.h"
#include "foundation/states/scene_state.h"
#include "meta/entry/hand_over.h"
#include "meta/rewards/act_mm.h"
#include "meta/tabs/menu_cc.h"
#include "progress/combat/combat_manager.h"
#include "progress/kinds/scene_index.h"

namespace cog {

void MenuTest::StartEmpty() {
    SceneCatalog catalog = GameCatalog();
    catalog.scenes[scene_index::start].recipe = catalog.scenes[scene_index::battle].recipe = {};
    Start(std::move(catalog));
    session.RunFrames();
}

void MenuTest::Given(const std::function<void()>& change) {
    StartEmpty();
    change();
    Store().Save();
    Service<ArenaSaver>().Save();
}

void MenuTest::GivenMatch(int numberArena, Outcome outcome) {
    const HandOver match{
        .numberArena = numberArena,
        .isPlayStart = true,
        .isPlayEnd = outcome != Outcome::Abandoned,
        .isWin = outcome == Outcome::Won,
        .isLoss = outcome == Outcome::Lost,
    };
    Given([&] { match.Write(Store()); });
}

void MenuTest::OpenMenu(const std::function<void()>& change) {
    StartEmpty();
    // Set before the change runs, so a test can still turn it off.
    Service<ICombatManager>().COMBAT_isInit = true;
    if (change)
        change();
    session.Game().LoadScene(scene_index::menu);
    session.RunFrames(3);
}

bool MenuTest::IsAtRest() {
    return !First<ActMM>().Object().GetInChildren<SceneState>().IsVisible() &&
           First<MenuCC>().Object().Get<CanvasGroup>().alpha == 1;
}

void MenuTest::Settle() {
    for (double waited = 0; !IsAtRest(); waited += 0.25) {
        if (waited > 2 * patience)
            throw std::runtime_error("the menu does not come to rest");
        // The tab's own window is always open.
        if (const Look look = See(); look.windows.size() > 1) {
            // Continue is tried before Close, and a window with neither gets a tap in the middle
            // of the screen.
            const Look::Button* button = look.FindButton("Continue");
            button = button ? button : look.FindButton("Close");
            session.Tap(button ? button->rect.Centre() : Vector2(session.platform.screenSize) / 2.0f);
        }
        session.Wait(0.25);
    }
}

} // namespace cog
