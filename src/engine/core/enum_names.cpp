#include "engine/core/enum_names.h"

namespace cog::detail {

// The signature ends like "Values = <Fruit::apple, (Fruit)1, Fruit::pear>]", or with braces.
std::vector<EnumMember> ParseEnumMembers(std::string_view signature) {
    std::string_view list = signature.substr(signature.find("Values = "));
    list = list.substr(0, list.find_last_not_of(">}]") + 1);

    std::vector<EnumMember> members;
    for (int value = 0; !list.empty(); ++value) {
        const std::string_view entry = list.substr(0, list.find(','));
        list.remove_prefix(std::min(entry.size() + 1, list.size()));
        // After the last of ": <{". By hand, since there are thousands of entries and each counts at
        // start-up.
        std::size_t start = entry.size();
        while (start > 0 && entry[start - 1] != ':' && entry[start - 1] != ' ' && entry[start - 1] != '<' &&
               entry[start - 1] != '{')
            --start;
        std::string_view name = entry.substr(start);
        if (name.ends_with('_'))
            name.remove_suffix(1);
        const bool isBareNumber = name.find(')') != name.npos || (name[0] >= '0' && name[0] <= '9');
        if (!isBareNumber)
            members.push_back({value, name});
    }
    return members;
}

} // namespace cog::detail
