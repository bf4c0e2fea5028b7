#pragma once

#include <string_view>

namespace cog {

/// Identifies a type by its own address, and names it. Unlike `typeid` it works on a type that is only
/// declared, so services that need each other need not include each other.
struct TypeKey {
    std::string_view name;
};

template <class T>
constexpr std::string_view TypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t begin = signature.find("T = ") + 4;
    return signature.substr(begin, signature.find_first_of(";]", begin) - begin);
}

template <class T>
inline constexpr TypeKey typeKey{TypeName<T>()};

} // namespace cog
