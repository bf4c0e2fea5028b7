#pragma once

#include "engine/core/log.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace cog {

/// Log entries for a developer's eyes, and dumps of lists as one entry each.
class DebugOnly {
public:
    template <class T>
    static void Message(const T& message) {
        Log::Info("{}", message);
    }
    static void Warn(std::string_view message) { Log::Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Log::Write(LogLevel::Error, message); }
    /// Logs an error when `condition` is false, and goes on.
    static void Check(bool condition, std::string_view message);

    static void List_Vector2(const std::vector<Vector2>& list);
    static void List_Vector3(const std::vector<Vector3>& list);

    /// Each item with its index.
    template <class Items>
    static void Array(const Items& list) {
        std::string text;
        int index = 0;
        for (const auto& item : list)
            text += fmt::format("{} - {} ...", index++, item);
        Message(text);
    }

    template <class T>
    static void List(const std::vector<T>& list) {
        std::string text;
        for (const T& item : list)
            text += fmt::format("{}..", item);
        Message(text);
    }
};

} // namespace cog
