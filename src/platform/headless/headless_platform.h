#pragma once

#include "engine/runtime/platform.h"
#include "platform/headless/headless_devices.h"

namespace cog {

/// A platform without a window or devices, whose clock and network do as they are told. Tests and the
/// driver run on it.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

    Vector2Int ScreenSize() const override { return screenSize; }
    std::int64_t UtcTicks() const override { return utcTicks; }
    std::uint64_t RandomSeed() const override { return seed; }
    const std::filesystem::path& DataFolder() const override { return dataFolder; }
    FileSystem& Files() const override { return *files; }
    NetworkReachability Reachability() const override { return reachability; }
    void SetTextInput(bool wanted) override { isTextInputOn = wanted; }
    AudioOutput& Audio() override { return audio; }
    Haptics& Vibration() override { return haptics; }
    Quillet& Publisher() override { return quillet; }

    void AdvanceUtc(double seconds) { utcTicks += std::llround(seconds * ticksPerSecond); }

    /// The size, the seed and the files are set before the engine starts.
    Vector2Int screenSize{540, 960};
    std::uint64_t seed = 1;
    FileSystem* files = &FileSystem::Disk();
    NetworkReachability reachability = NetworkReachability::LocalNetwork;
    bool isTextInputOn = false;
    HeadlessAudio audio;
    HeadlessHaptics haptics;
    HeadlessQuillet quillet;

private:
    std::filesystem::path dataFolder;
    /// Every run begins at the first moment of 2026.
    std::int64_t utcTicks = 639'028'224'000'000'000;
};

} // namespace cog
