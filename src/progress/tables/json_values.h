#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "foundation/savers/field.h"

#include <nlohmann/json.hpp>

// How each type of field is written in a table. Only the loader includes this. All throw on a misfit.

namespace cog::json_values {

using Json = nlohmann::json;

/// Hands out the members of an object one by one, so that a misspelt one is noticed.
class ObjectReader {
public:
    explicit ObjectReader(Json object);

    /// Leaves the variable alone when the member is missing.
    template <class T>
    void operator()(std::string_view name, T&& variable);
    /// Throws if a member has not been asked for.
    void Finish() const;

private:
    Json unread;
};

void Read(const Json& json, bool& flag);
void Read(const Json& json, int& number);
void Read(const Json& json, std::int64_t& number);
void Read(const Json& json, float& number);
void Read(const Json& json, std::string& text);
void Read(const Json& json, Vector2Int& pair);
void Read(const Json& json, Color& color);
void Read(const Json& json, Sprite& sprite);
void Read(const Json& json, EnumVariable kind);
void ReadFields(const Json& json, std::span<const Field> fields);

/// A number of experience points, or "never".
struct Threshold {
    int& experience;
};
void Read(const Json& json, Threshold threshold);

template <class Enum>
    requires std::is_enum_v<Enum>
void Read(const Json& json, Enum& kind) {
    Read(json, EnumVariable(&kind));
}

template <class Record>
    requires requires(Record record) { record.Fields(); }
void Read(const Json& json, Record& record) {
    ReadFields(json, record.Fields());
}

template <class T>
void Read(const Json& json, std::vector<T>& list) {
    for (const Json& item : json.get_ref<const Json::array_t&>())
        Read(item, list.emplace_back());
}

template <class T>
void ObjectReader::operator()(std::string_view name, T&& variable) {
    const auto member = unread.find(name);
    if (member == unread.end())
        return;
    try {
        Read(*member, variable);
    } catch (const std::exception& failure) {
        throw std::runtime_error(std::string(name) + ": " + failure.what());
    }
    unread.erase(member);
}

} // namespace cog::json_values
