/*
 * Answers the engine's questions about the machine from SDL, the standard clocks and the
 * environment. The seed is drawn once, at construction, so it stays the same for the whole run,
 * while the network's state is asked for on demand and then kept for a while.
 */
#include "platform/desktop/desktop_platform.h"

#include "platform/desktop/network.h"

#include <SDL.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

namespace cog {
namespace {

/// Empty unless the variable holds an absolute path: the XDG rules have any other ignored.
std::filesystem::path FolderInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value fails the test as well, since its first character is the terminator.
    return value && *value == '/' ? value : "";
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

} // namespace

std::filesystem::path UserDataFolder(std::string_view program) {
    if (const auto dataHome = FolderInEnvironment("XDG_DATA_HOME"); !dataHome.empty())
        return dataHome / program;
    if (const auto home = FolderInEnvironment("HOME"); !home.empty())
        return home / ".local/share" / program;
    throw std::runtime_error("there is no home folder to keep progress in; name a folder with --data-dir");
}

DesktopPlatform::DesktopPlatform(std::filesystem::path dataFolder, Vector2Int screenSize)
    : dataFolder(std::move(dataFolder)), screenSize(screenSize), seed(FreshSeed()) {}

std::int64_t DesktopPlatform::UtcTicks() const {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, ticksPerSecond>>;
    // Ticks count from midnight at the start of year 1, so the second day of that year begins at
    // 86400 * `ticksPerSecond`.
    constexpr sys_days firstDay = 1y / January / 1;
    // Converted first, since that many nanoseconds would overflow.
    return (floor<Ticks>(system_clock::now()) - firstDay).count();
}

NetworkReachability DesktopPlatform::Reachability() const {
    // The expiry starts at the clock's zero, so the first call asks the system instead of
    // returning the initial `NotReachable`.
    if (const auto now = std::chrono::steady_clock::now(); now >= reachabilityExpiry) {
        reachability = SystemReachability();
        reachabilityExpiry = now + std::chrono::seconds(1);
    }
    return reachability;
}

void DesktopPlatform::SetTextInput(bool wanted) {
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace cog
