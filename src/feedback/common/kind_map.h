#pragma once

#include "engine/core/type_key.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace cog {

/// What a scene registered for each value of an enumeration. A kind given twice, or asked for and never
/// given, is a fault of the scene and throws.
template <class Kind, class Value>
class KindMap {
public:
    Value& Add(Kind kind, Value value) {
        const auto [entry, isNew] = entries.emplace(kind, std::move(value));
        if (!isNew)
            throw std::invalid_argument(Describe(kind) + " is registered twice");
        return entry->second;
    }

    Value& At(Kind kind) { return Lookup(entries, kind); }
    const Value& At(Kind kind) const { return Lookup(entries, kind); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    static auto& Lookup(auto& map, Kind kind) {
        const auto entry = map.find(kind);
        if (entry == map.end())
            throw std::out_of_range(Describe(kind) + " is not registered");
        return entry->second;
    }

    static std::string Describe(Kind kind) {
        return fmt::format("{} {}", TypeName<Kind>(), static_cast<int>(kind));
    }

    std::map<Kind, Value> entries;
};

} // namespace cog
