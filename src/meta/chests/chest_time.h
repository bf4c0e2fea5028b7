#pragma once

#include <cstdint>
#include <string>

namespace cog {

/// The wall-clock seconds since a moment given in UTC ticks, rounded.
int SecondsSince(std::int64_t ticks);

/// "1h 02m 03s", "2m 03s" or "3s".
std::string CountdownText(int seconds);

/// "1h 02m" or "2m".
std::string DurationText(int minutes);

} // namespace cog
