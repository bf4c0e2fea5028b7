/*
 * Keeps named integers and strings in memory and mirrors them to two JSON files. The constructor
 * loads the main file, or the fallback if that is unusable; from then on reads are served from
 * `values`. Each change sets `isUnwritten` and tries `Flush`, which clears the flag only once both
 * files are written.
 */
#include "engine/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/runtime/engine.h"

#include <nlohmann/json.hpp>

namespace cog {

Preferences::Preferences()
    : files(Engine::Current().platform.Files()),
      mainFile(Engine::Current().platform.DataFolder() / "preferences.json"),
      fallbackFile(Engine::Current().platform.DataFolder() / "preferences_fallback.json") {
    // A fallback that differs, or a main file that had to be replaced by it, counts as unwritten,
    // so the next `Flush` brings both in line. With neither usable there is nothing to write yet.
    if (ReadFrom(mainFile))
        isUnwritten = files.Read(fallbackFile) != files.Read(mainFile);
    else
        isUnwritten = ReadFrom(fallbackFile);
}

int Preferences::GetInt(std::string_view key, int otherwise) const {
    const auto entry = values.find(key);
    const int* value = entry == values.end() ? nullptr : std::get_if<int>(&entry->second);
    return value ? *value : otherwise;
}

std::string Preferences::GetString(std::string_view key, std::string otherwise) const {
    const auto entry = values.find(key);
    const std::string* value = entry == values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return value ? *value : otherwise;
}

void Preferences::Set(std::string_view key, Value value) {
    values[std::string(key)] = std::move(value);
    // Set before `Flush`, so a change made under a hold is still written when the last hold ends.
    isUnwritten = true;
    Flush();
}

void Preferences::Flush() {
    if (!isUnwritten || holds > 0)
        return;
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values)
        std::visit([&](const auto& plain) { json[key] = plain; }, value);
    // Bytes that are not UTF-8 are replaced, because `dump` would otherwise throw an exception
    // that the handler below does not catch.
    const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    try {
        // One after the other, so a failure on the main file leaves the fallback untouched.
        files.Replace(mainFile, text);
        files.Replace(fallbackFile, text);
        isUnwritten = false;
    } catch (const std::system_error& failure) {
        Log::Error("The preferences were not saved: {}", failure.what());
    }
}

bool Preferences::ReadFrom(const std::filesystem::path& file) {
    // Parsing is told not to throw: broken text gives a discarded value, which is no object.
    // `values` is then left as it was.
    const auto json = nlohmann::json::parse(files.Read(file).value_or(""), nullptr, false);
    if (!json.is_object())
        return false;
    // Entries of other kinds are skipped, and so are missing from the next write.
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer())
            values[key] = value.get<int>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
    }
    return true;
}

} // namespace cog
