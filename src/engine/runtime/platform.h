#pragma once

#include "engine/core/math.h"
#include "engine/storage/file_system.h"

#include <cstdint>
#include <filesystem>

namespace cog {

class AudioOutput;
class Haptics;
class Quillet;

enum class NetworkReachability { NotReachable, Carrier, LocalNetwork };

inline constexpr std::int64_t ticksPerSecond = 10'000'000;

/// Everything the engine learns from the world outside. With the same answers and the same input, a game
/// runs the same way twice.
class Platform {
public:
    virtual ~Platform() = default;

    /// The logical screen in pixels, fixed for the run.
    virtual Vector2Int ScreenSize() const = 0;
    /// The UTC time in ticks of 100 ns since the first moment of the year 1.
    virtual std::int64_t UtcTicks() const = 0;
    /// What the random generators start from.
    virtual std::uint64_t RandomSeed() const = 0;
    /// Where progress is kept.
    virtual const std::filesystem::path& DataFolder() const = 0;
    virtual FileSystem& Files() const { return FileSystem::Disk(); }
    virtual NetworkReachability Reachability() const = 0;
    /// Asks for typed text, which on a touch screen shows the keyboard.
    virtual void SetTextInput(bool wanted) = 0;

    virtual AudioOutput& Audio() = 0;
    virtual Haptics& Vibration() = 0;
    virtual Quillet& Publisher() = 0;
};

} // namespace cog
