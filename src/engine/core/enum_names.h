#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// The names of an enumeration's members, for data files and messages. They are taken from the compiler, so
// they cannot fall out of step. Only values from 0 to 2047 are seen, and a trailing `_` is dropped.

namespace cog {

struct EnumMember {
    int value;
    std::string_view name;
};

namespace detail {

/// Picks the named values out of a signature that lists every value from 0 up.
std::vector<EnumMember> ParseEnumMembers(std::string_view signature);

template <auto... Values>
const char* SignatureWith() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Numbers>
const char* EnumSignature(std::integer_sequence<int, Numbers...>) {
    return SignatureWith<Enum(Numbers)...>();
}

} // namespace detail

/// In ascending order.
template <class Enum>
std::span<const EnumMember> EnumMembers() {
    static const std::vector<EnumMember> members =
        detail::ParseEnumMembers(detail::EnumSignature<Enum>(std::make_integer_sequence<int, 2048>()));
    return members;
}

/// Empty for a value that is no member.
template <class Enum>
std::string_view EnumName(Enum value) {
    for (const EnumMember& member : EnumMembers<Enum>())
        if (Enum(member.value) == value)
            return member.name;
    return {};
}

/// For a member that is known when compiling, whatever its value.
template <auto Member>
std::string_view EnumName() {
    return detail::ParseEnumMembers(detail::SignatureWith<Member>()).at(0).name;
}

template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
    for (const EnumMember& member : EnumMembers<Enum>())
        if (member.name == name)
            return Enum(member.value);
    return std::nullopt;
}

/// Every member but 0, which stands for none, in ascending order.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumMember& member : EnumMembers<Enum>())
        if (member.value != 0)
            values.push_back(Enum(member.value));
    return values;
}

} // namespace cog
