#pragma once

#include "engine/storage/nrbf/types.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <variant>

namespace cog::nrbf {

/// The bytes are not a stream, or not a stream of what the reader asked for.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Stands for the string, object or array with this id.
struct Link {
    ObjectId id;
};

/// A value in a member or an array. Null, and a primitive of any other type, is `std::monostate`.
using Value = std::variant<std::monostate, bool, std::int16_t, std::int32_t, std::int64_t, float, Link>;

/// An instance of a class or structure.
struct Instance {
    /// Its name is `WithoutLibraries`.
    std::shared_ptr<const Class> type;
    std::vector<Value> values;

    /// The member of this name, or null.
    const Value* Find(std::string_view member) const;
    /// Throws when there is no such member.
    const Value& operator[](std::string_view member) const;
};

/// An array, of which only the items before the first null are kept: a few bytes can stand for any number
/// of nulls.
struct Array {
    std::int32_t length = 0;
    std::vector<Value> items;
};

/// The contents of a stream as plain data. Nothing is built from it until the caller asks for a value as the
/// type it expects; each such request throws `FormatError` when the value is something else.
struct Document {
    const Instance& InstanceOf(const Value& value, const Type& expected) const;
    const Array& ArrayOf(const Value& value) const;
    std::int32_t EnumOf(const Value& value, const Type& expected) const;
    /// Null when the value is not a string.
    const std::string* FindString(const Value& value) const;

    template <Primitive T>
    static T PrimitiveOf(const Value& value) {
        if (const T* primitive = std::get_if<T>(&value))
            return *primitive;
        throw FormatError("a primitive of another type was expected");
    }

    Link root{};
    std::map<ObjectId, std::variant<std::string, Instance, Array>> objects;
};

} // namespace cog::nrbf
