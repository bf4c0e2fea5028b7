/*
 * Calls Close, Play and Open out of order twice and ends still open, so the destructor is covered
 * by the check too.
 */
#include "platform/haptics/sdl_haptics.h"

#include <gtest/gtest.h>

namespace cog {
namespace {

TEST(SdlHapticsTest, NeedsNoDeviceAndTakesCallsInAnyOrder) {
    EXPECT_NO_THROW({
        SdlHaptics haptics;
        for (int round = 0; round < 2; ++round) {
            haptics.Close();
            haptics.Play(HapticPreset::SoftImpact);
            haptics.Open();
            haptics.Play(HapticPreset::SoftImpact);
        }
    });
}

} // namespace
} // namespace cog
