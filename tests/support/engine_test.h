#pragma once

#include "engine/runtime/engine.h"
#include "engine/scene/component.h"
#include "platform/headless/headless_platform.h"
#include "support/logged_test.h"
#include "support/temp_folder.h"

#include <optional>

namespace cog {

/// The real engine on the headless platform, with a data folder of its own.
class EngineTest : public LoggedTest {
protected:
    static constexpr float frameTime = 1.0f / 60;

    /// Starts a new engine on the same data folder, ending the old one first, and returns the scene's root.
    /// No frame has run yet. This form has one scene, and an empty scene 1 for `UnloadScene`.
    SceneObject& Boot(Recipe scene = {}, Recipe surviving = {});
    SceneObject& Boot(SceneCatalog catalog);
    /// Switches to scene 1, which takes one frame.
    void UnloadScene();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// The finger, in screen pixels with y up. Each of these takes one frame, a tap two.
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();
    void Tap(Vector2 position);

    TempFolder dataFolder;
    HeadlessPlatform platform{dataFolder.Path()};
    std::optional<Engine> engine;
};

} // namespace cog
