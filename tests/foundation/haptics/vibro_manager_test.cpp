/*
 * Plays haptic presets through a VibroManager and reads from the platform's record which ones got
 * through.
 */
#include "foundation/haptics/vibro_manager.h"
#include "support/engine_test.h"

namespace cog {
namespace {

using VibroManagerTest = EngineTest;

TEST_F(VibroManagerTest, VibratesWheneverItIsEnabled) {
    auto& vibro = Boot([](SceneObject& scene) { scene.Add<VibroManager>(); }).Get<VibroManager>();
    vibro.Vibro(HapticPreset::SoftImpact);
    vibro.SetEnabled(false);
    // This preset is dropped, not saved up: enabling the manager again doesn't bring it back.
    vibro.Vibro(HapticPreset::HeavyImpact);
    vibro.SetEnabled(true);
    vibro.Vibro(HapticPreset::Selection);
    EXPECT_THAT(platform.haptics.played,
                testing::ElementsAre(HapticPreset::SoftImpact, HapticPreset::Selection));
}

} // namespace
} // namespace cog
