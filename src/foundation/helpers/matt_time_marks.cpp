/*
 * Keeps a moment in the preferences as the decimal text of its UTC ticks, and later turns the
 * difference from the present into whole seconds. A clock set back since the mark gives a negative
 * result.
 */
#include "engine/runtime/engine.h"
#include "engine/storage/preferences.h"
#include "foundation/helpers/matt.h"

#include <charconv>
#include <limits>
#include <stdexcept>

namespace cog {

void Matt::SetNow_MetkaTime(const std::string& nameMetkaTime) {
    Engine::Current().Get<Preferences>().SetString(nameMetkaTime, std::to_string(Time::UtcTicks()));
}

int Matt::GetSecond_MetkaTime(const std::string& nameMetkaTime) {
    const auto& preferences = Engine::Current().Get<Preferences>();
    // A missing mark reads as infinitely old, so a test for enough elapsed time passes.
    if (!preferences.Has(nameMetkaTime))
        return std::numeric_limits<int>::max();

    const std::string text = preferences.GetString(nameMetkaTime);
    std::int64_t marked = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), marked);
    // `from_chars` stops at the first character that does not fit, so "12x" parses as 12 and is
    // caught by the end check.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("The time mark " + nameMetkaTime + " is not a whole number");

    // Wide enough for any difference, whatever the file held.
    const auto ticks = static_cast<double>(static_cast<long double>(Time::UtcTicks()) - marked);
    const auto seconds = static_cast<float>(ticks / ticksPerSecond);
    // The float just below 2^31 is 2147483520, which an int holds, so whatever passes this test
    // can be rounded without overflow.
    if (std::abs(seconds) >= 0x1p31f)
        return seconds > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return RoundToInt(seconds);
}

} // namespace cog
