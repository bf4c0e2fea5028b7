#pragma once

#include "drive/look.h"
#include "drive/session.h"
#include "engine/injection/container.h"
#include "engine/scene/component.h"
#include "scenes/game_catalog.h"
#include "support/logged_test.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"

namespace cog {

/// The whole game on an empty data folder, played through `session`. Nothing runs until `Start`.
///
/// The conveniences below wait for what they need, for `patience` seconds of game time at most. Then they
/// end the test with a message that tells what was on the screen.
class GameTest : public LoggedTest {
protected:
    /// Starts the game, or quits it and starts it again on the same data folder and clock.
    void Start(SceneCatalog catalog = GameCatalog()) { session.Start(std::move(catalog)); }

    Look See() { return LookAt(session); }
    bool Shows(std::string_view partOfText) { return See().FindText(partOfText) != nullptr; }

    /// Waits until the button of this name, or with this text, is enabled and within reach, and taps it.
    void TapButton(std::string_view nameOrText);
    void WaitForText(std::string_view part);
    void WaitForWindow(std::string_view kind);
    /// Until the scene of this build index is there and the loading cover has gone.
    void WaitForScene(int index);
    void WaitFor(std::string_view what, const std::function<bool()>& condition);

    /// Draws the frame into `screenshots/<name>.png` beside the test program, for a person to look at.
    void Shot(std::string_view name) { SaveScreenshot(name); }

    /// The service bound under `T` in the current scene or in the surviving context.
    template <class T>
    T& Service() {
        return session.Game().Scene().Context().Resolve<T>();
    }
    /// The first `T` of the surviving context or the scene, active or not.
    template <class T>
    T& First() {
        return session.Game().Root().GetInChildren<T>(Search::All);
    }

    double patience = 30;
    TempFolder dataFolder;
    Session session{dataFolder.Path()};
};

} // namespace cog
