#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace cog {

enum class LogLevel { Info, Warning, Error };

/// The program's log. It goes to standard error unless a sink takes it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);
    /// Sends the entries to `sink` from now on; an empty one restores standard error.
    static void SetSink(Sink sink);
    /// The errors logged since the program started.
    static int ErrorCount();
};

} // namespace cog
