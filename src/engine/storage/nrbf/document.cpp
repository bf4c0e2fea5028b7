/*
 * Looks up values in a parsed stream and checks that they are what the caller expects. A link is
 * resolved through the document's `objects` only when asked for, so a dangling id shows up here
 * and not while reading. The references and pointers returned point into the document and last no
 * longer than it does.
 */
#include "engine/storage/nrbf/document.h"

namespace cog::nrbf {
namespace {

template <class T>
const T* Follow(const Document& document, const Value& value) {
    // A value that is no link, an unknown id and an object of another kind all end as null.
    const Link* link = std::get_if<Link>(&value);
    const auto target = link ? document.objects.find(link->id) : document.objects.end();
    return target == document.objects.end() ? nullptr : std::get_if<T>(&target->second);
}

} // namespace

const Value* Instance::Find(std::string_view member) const {
    // `values` runs parallel to the class's members. A member that holds null is still found; only
    // an absent name gives null.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (type->members[i].name == member)
            return &values[i];
    return nullptr;
}

const Value& Instance::operator[](std::string_view member) const {
    if (const Value* value = Find(member))
        return *value;
    throw FormatError("the member " + std::string(member) + " is missing");
}

const Instance& Document::InstanceOf(const Value& value, const Type& expected) const {
    const Instance* instance = Follow<Instance>(*this, value);
    // Stored names lost their libraries when read, so the expected name must lose them too before
    // the two can match.
    if (!instance || instance->type->type.className != WithoutLibraries(expected.className))
        throw FormatError(expected.className + " was expected");
    return *instance;
}

const Array& Document::ArrayOf(const Value& value) const {
    if (const Array* array = Follow<Array>(*this, value))
        return *array;
    throw FormatError("an array was expected");
}

std::int32_t Document::EnumOf(const Value& value, const Type& expected) const {
    // An enumeration is an instance whose one number sits in the member `enumMember`.
    return PrimitiveOf<std::int32_t>(InstanceOf(value, expected)[enumMember]);
}

const std::string* Document::FindString(const Value& value) const {
    return Follow<std::string>(*this, value);
}

} // namespace cog::nrbf
