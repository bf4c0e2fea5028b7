#pragma once

#include "engine/runtime/system.h"
#include "engine/storage/file_system.h"

#include <map>
#include <variant>

namespace cog {

/// A few named integers and strings that outlast the run. They are kept in the data folder twice, in a file
/// and its fallback, each replaced in one step. Every change is written at once, unless a `Hold` is held.
class Preferences : public System {
public:
    Preferences();

    bool Has(std::string_view key) const { return values.contains(key); }
    /// `otherwise` when the key is missing or holds the other type.
    int GetInt(std::string_view key, int otherwise = 0) const;
    std::string GetString(std::string_view key, std::string otherwise = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    /// Writes whatever the files lack, unless held. A failure is logged, and the values wait for the next
    /// call.
    void Flush();

    /// Holds back the writing of changes until the last hold ends, for a burst of them that one write serves.
    class Hold {
    public:
        explicit Hold(Preferences& preferences) : preferences(preferences) { ++preferences.holds; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() {
            if (--preferences.holds == 0)
                preferences.Flush();
        }

    private:
        Preferences& preferences;
    };

private:
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    bool ReadFrom(const std::filesystem::path& file);

    FileSystem& files;
    std::filesystem::path mainFile;
    std::filesystem::path fallbackFile;
    std::map<std::string, Value, std::less<>> values;
    bool isUnwritten = false;
    int holds = 0;
};

} // namespace cog
