#pragma once

#include "engine/runtime/engine.h"
#include "engine/scene/component.h"
#include "platform/headless/headless_platform.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace cog {

/// The real engine on the headless platform, with a data folder of its own. The test fails if an error is
/// logged that it does not take.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameTime = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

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

    /// The errors logged since the last call, which the test thereby expects.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    TempFolder dataFolder;
    HeadlessPlatform platform{dataFolder.Path()};
    std::vector<std::string> warnings;
    std::optional<Engine> engine;

private:
    std::vector<std::string> errors;
};

} // namespace cog
