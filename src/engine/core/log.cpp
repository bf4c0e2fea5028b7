#include "engine/core/log.h"

#include <cstdio>

namespace cog {
namespace {

Log::Sink currentSink;
int errorCount = 0;

std::string_view Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    default: return "info";
    }
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error)
        ++errorCount;
    if (currentSink)
        currentSink(level, message);
    else // Not fmt::print, which throws when the log itself lies on a full disk.
        std::fputs(fmt::format("{}: {}\n", Prefix(level), message).c_str(), stderr);
}

void Log::SetSink(Sink sink) {
    currentSink = std::move(sink);
}

int Log::ErrorCount() {
    return errorCount;
}

} // namespace cog
