/*
 * Turns JSON values into typed variables, and throws with the text of the value when one does not
 * fit. ObjectReader removes each member that it hands out, so whatever is left at Finish is a name
 * that nobody asked for. ReadFields drives it from a record's list of fields.
 */
#include "progress/tables/json_values.h"

#include "engine/core/overloaded.h"
#include "progress/tables/game_tables.h"

#include <charconv>

namespace cog::json_values {
namespace {

void Expect(bool fits, const Json& json, std::string_view what) {
    if (!fits)
        throw std::runtime_error(fmt::format("{} is not {}", json.dump(), what));
}

} // namespace

ObjectReader::ObjectReader(Json object) : unread(std::move(object)) {
    Expect(unread.is_object(), unread, "an object");
}

void ObjectReader::Finish() const {
    if (!unread.empty())
        throw std::runtime_error("there is no field " + unread.begin().key());
}

void Read(const Json& json, bool& flag) {
    Expect(json.is_boolean(), json, "true or false");
    flag = json;
}

void Read(const Json& json, int& number) {
    // get<int> narrows without an error, so the comparison catches what an int cannot hold:
    // 3000000000 does not come back as itself. The type check comes first because get throws its
    // own error for a text.
    Expect(json.is_number_integer() && json == json.get<int>(), json, "a whole number");
    number = json;
}

void Read(const Json& json, std::int64_t& number) {
    Expect(json.is_number_integer(), json, "a whole number");
    number = json;
}

void Read(const Json& json, float& number) {
    Expect(json.is_number(), json, "a number");
    number = json;
}

void Read(const Json& json, std::string& text) {
    Expect(json.is_string(), json, "a text");
    text = json;
}

void Read(const Json& json, Vector2Int& pair) {
    Expect(json.is_array() && json.size() == 2, json, "a pair");
    Read(json[0], pair.x);
    Read(json[1], pair.y);
}

void Read(const Json& json, Color& color) {
    std::string text;
    Read(json, text);
    std::uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is not a hex digit, so only six good digits
    // reach the end; #12G456 stops at the G. The size is tested first to keep the indexing in
    // range.
    Expect(text.size() == 7 && text[0] == '#' && std::from_chars(&text[1], end, rgb, 16).ptr == end, json,
           "a colour like #RRGGBB");
    color = Color::Hex(rgb);
}

void Read(const Json& json, Sprite& sprite) {
    std::string name;
    Read(json, name);
    Expect(Sprite::Exists(name), json, "a sprite");
    sprite = Sprite::Find(name);
}

void Read(const Json& json, EnumVariable kind) {
    std::string name;
    Read(json, name);
    // Enums are written by member name, not by number, and the case must match.
    const auto member = std::ranges::find(kind.members(), name, &EnumMember::name);
    Expect(member != kind.members().end(), json, fmt::format("a {}", kind.typeName));
    kind.Set(member->value);
}

void ReadFields(const Json& json, std::span<const Field> fields) {
    ObjectReader read(json);
    for (const Field& field : fields)
        std::visit(Overloaded{[&](EnumVariable kind) { read(field.name, kind); },
                              [&](auto* primitive) { read(field.name, *primitive); }},
                   field.variable);
    read.Finish();
}

void Read(const Json& json, Threshold threshold) {
    // Tested before the number, since the int overload refuses any text.
    if (json == "never")
        threshold.experience = neverOpens;
    else
        Read(json, threshold.experience);
}

} // namespace cog::json_values
