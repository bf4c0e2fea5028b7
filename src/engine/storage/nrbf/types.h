#pragma once

#include "engine/storage/nrbf/format.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace cog::nrbf {

/// The library that streams name as the home of the program's own classes.
inline constexpr std::string_view ownLibrary =
    "Cogfield, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// The declared type of a member or of an array's items; any object unless given.
struct Type {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;

    template <Primitive T>
    static Type Of() {
        return {BinaryType::Primitive, primitiveType<T>};
    }
    /// A class, structure or enumeration of the program's own.
    static Type Own(std::string_view name) { return {BinaryType::Class, {}, std::string(name)}; }
    /// One of the format's generic collection classes, such as "List", over types of the program's own.
    static Type Generic(std::string_view name, std::initializer_list<Type> arguments);

    Type Array() const { return {kind, primitive, className + "[]"}; }
};

struct Member {
    std::string name;
    Type type;
};

/// A class with its members in stream order.
struct Class {
    Type type;
    std::vector<Member> members;

    /// An enumeration, which the stream holds as a structure around its number.
    static Class Enum(std::string_view name);
};

inline constexpr std::string_view enumMember = "value__";

/// A class name less the libraries of its generic arguments, which differ from one writer to the next.
std::string WithoutLibraries(std::string_view className);

} // namespace cog::nrbf
