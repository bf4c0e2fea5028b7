#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/type_key.h"

#include <cstdint>
#include <cstring>
#include <variant>

namespace cog {

template <class T>
inline constexpr std::string_view bareName = TypeName<T>().substr(TypeName<T>().rfind(':') + 1);

/// What save files call a record or an enumeration. Renaming one of those therefore loses its saves, unless
/// this is specialised to keep the former name.
template <class T>
inline constexpr std::string_view storedName = bareName<T>;

/// A variable of any 32-bit enumeration.
class EnumVariable {
public:
    template <class Enum>
        requires std::is_enum_v<Enum> && (sizeof(Enum) == sizeof(std::int32_t))
    EnumVariable(Enum* variable)
        : typeName(storedName<Enum>), members(&EnumMembers<Enum>), address(variable) {}

    std::int32_t Get() const {
        std::int32_t value;
        std::memcpy(&value, address, sizeof value);
        return value;
    }
    void Set(std::int32_t value) const { std::memcpy(address, &value, sizeof value); }

    std::string_view typeName;
    std::span<const EnumMember> (*members)();

private:
    void* address;
};

/// One field of a saved record. A record lists its fields once, for its save file and its JSON form alike:
///
///     auto Fields() { return std::array{Field{"typeCard", &typeCard}, Field{"isOpenCard", &isOpenCard}}; }
struct Field {
    std::string_view name;
    std::variant<bool*, std::int32_t*, std::int64_t*, EnumVariable> variable;
};

} // namespace cog
