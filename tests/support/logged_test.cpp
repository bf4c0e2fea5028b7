/*
 * Routes log messages into the running test's lists while the fixture lives, and turns the errors
 * still untaken at its end into failures.
 */
#include "support/logged_test.h"

#include "engine/core/log.h"

namespace cog {

LoggedTest::LoggedTest() {
    Log::SetSink([this](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info)
            (level == LogLevel::Error ? errors : warnings).emplace_back(message);
    });
}

LoggedTest::~LoggedTest() {
    Log::SetSink({});
    for (const std::string& error : errors)
        ADD_FAILURE() << "logged error: " << error;
}

} // namespace cog
