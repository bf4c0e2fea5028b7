/*
 * Builds the type descriptions and class names that streams carry, and reduces such names to a
 * form that can be compared.
 */
#include "engine/storage/nrbf/types.h"

#include <fmt/format.h>

namespace cog::nrbf {

// For "List" over a type named Crop the result is System.Collections.Generic.List`1[[Crop,
// library]], with `ownLibrary` in full as the library. Each argument has its own brackets inside
// the outer pair.
Type Type::Generic(std::string_view name, std::initializer_list<Type> arguments) {
    std::string list;
    for (const Type& argument : arguments)
        list += fmt::format("{}[{}, {}]", list.empty() ? "" : ",", argument.className, ownLibrary);
    return {BinaryType::SystemClass,
            {},
            fmt::format("System.Collections.Generic.{}`{}[{}]", name, arguments.size(), list)};
}

Class Class::Enum(std::string_view name) {
    return {Type::Own(name), {{std::string(enumMember), Type::Of<std::int32_t>()}}};
}

// "List`1[[A, Lib, Version=1]]" becomes "List`1[[A]]", and "[[A, Lib],[B, Lib]]" becomes
// "[[A],[B]]". The closing bracket ends the library before it is copied, so it stays. A name
// without commas comes out unchanged.
std::string WithoutLibraries(std::string_view className) {
    std::string bare;
    bool isInLibrary = false;
    for (std::size_t i = 0; i < className.size(); ++i) {
        // A comma stands either between two bracketed arguments or before an argument's library.
        if (className[i] == ',' && !className.substr(i).starts_with(",["))
            isInLibrary = true;
        else if (className[i] == ']')
            isInLibrary = false;
        if (!isInLibrary)
            bare += className[i];
    }
    return bare;
}

} // namespace cog::nrbf
