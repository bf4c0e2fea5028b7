#pragma once

#include "engine/runtime/platform.h"
#include "platform/audio/openal_output.h"
#include "platform/haptics/sdl_haptics.h"
#include "platform/publisher/offline_quillet.h"

#include <chrono>

namespace cog {

/// Where a program of this name keeps the user's data: below `$XDG_DATA_HOME`, or else `~/.local/share`.
/// Throws when the user has no home.
std::filesystem::path UserDataFolder(std::string_view program);

/// The real world: the system's clock, network and devices, and a seed that differs from run to run.
/// It must end before the window does.
class DesktopPlatform : public Platform {
public:
    DesktopPlatform(std::filesystem::path dataFolder, Vector2Int screenSize);

    Vector2Int ScreenSize() const override { return screenSize; }
    std::int64_t UtcTicks() const override;
    std::uint64_t RandomSeed() const override { return seed; }
    const std::filesystem::path& DataFolder() const override { return dataFolder; }
    /// At most a second old, so that it is cheap to ask every frame.
    NetworkReachability Reachability() const override;
    void SetTextInput(bool wanted) override;
    AudioOutput& Audio() override { return audio; }
    Haptics& Vibration() override { return haptics; }
    Quillet& Publisher() override { return publisher; }

private:
    std::filesystem::path dataFolder;
    Vector2Int screenSize;
    std::uint64_t seed;
    OpenAlOutput audio;
    SdlHaptics haptics;
    OfflineQuillet publisher;
    mutable NetworkReachability reachability = NetworkReachability::NotReachable;
    mutable std::chrono::steady_clock::time_point reachabilityExpiry;
};

} // namespace cog
