/*
 * Builds a stream in `bytes` from calls made in stream order: `Begin`, then objects and arrays
 * each followed by their values, then `End`. The first instance of a class carries its description
 * and later ones only point back to it, which `described` keeps track of. Nothing checks that the
 * values given match the members or length announced, so that is up to the caller.
 */
#include "engine/storage/nrbf/writer.h"

#include <utility>

namespace cog::nrbf {
namespace {

constexpr ObjectId rootId = 1;
constexpr ObjectId libraryId = 2;
constexpr ObjectId noHeaders = -1;
constexpr std::int32_t majorVersion = 1;
constexpr std::int32_t minorVersion = 0;

} // namespace

ObjectId Writer::Begin() {
    bytes.clear();
    described.clear();
    // Ids 1 and 2 belong to the root and the library, so the first free one is 3.
    nextId = libraryId + 1;

    Put(RecordType::Header);
    // All four must be 32-bit, since `Put` writes a value at its own size.
    for (const std::int32_t number : {rootId, noHeaders, majorVersion, minorVersion})
        Put(number);
    Put(RecordType::Library);
    Put(libraryId);
    PutText(ownLibrary);
    return rootId;
}

std::string_view Writer::End() {
    Put(RecordType::MessageEnd);
    return bytes;
}

ObjectId Writer::NewIds(int count) {
    return std::exchange(nextId, nextId + count);
}

void Writer::BeginObject(ObjectId id, const Class& type) {
    // A class is recognised by its address, not by its name.
    for (const auto& [known, firstId] : described) {
        if (known == &type) {
            Put(RecordType::ClassWithId);
            Put(id);
            Put(firstId);
            return;
        }
    }
    described.emplace_back(&type, id);
    PutClass(id, type);
}

void Writer::BeginArray(ObjectId id, const Type& itemType, int length) {
    constexpr std::int32_t rank = 1;
    Put(RecordType::Array);
    Put(id);
    Put(singleArray);
    Put(rank);
    Put(length);
    Put(itemType.kind);
    PutTypeDetail(itemType);
}

// The number follows bare, as the one member is declared a primitive.
void Writer::Enum(const Class& type, std::int32_t value) {
    BeginStructure(type);
    Put(value);
}

void Writer::String(std::string_view text) {
    Put(RecordType::String);
    // The id is not handed back, so a text used twice is written twice.
    Put(NewIds());
    PutText(text);
}

void Writer::Reference(ObjectId id) {
    Put(RecordType::Reference);
    Put(id);
}

void Writer::Nulls(int count) {
    // The short run has one byte for its count, so 255 is its limit. A count of zero writes
    // nothing.
    if (count > 255) {
        Put(RecordType::NullRun);
        Put(count);
    } else if (count > 1) {
        Put(RecordType::ShortNullRun);
        Put(std::uint8_t(count));
    } else if (count == 1) {
        Put(RecordType::Null);
    }
}

void Writer::PutText(std::string_view text) {
    // The length goes first, seven bits to a byte; the eighth says that more follow.
    std::size_t length = text.size();
    // The cast keeps the low eight bits: a length of 300 gives 0xAC, then 0x02.
    for (; length >= 0x80; length >>= 7)
        Put(std::uint8_t(length | 0x80));
    Put(std::uint8_t(length));
    bytes += text;
}

void Writer::PutTypeDetail(const Type& type) {
    if (type.kind == BinaryType::Primitive)
        Put(type.primitive);
    if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class)
        PutText(type.className);
    if (type.kind == BinaryType::Class)
        Put(libraryId);
}

// The order must stay that of `Reader::ReadClass`: names, kinds, details, then the library for the
// program's own classes only.
void Writer::PutClass(ObjectId id, const Class& type) {
    const bool isOwn = type.type.kind == BinaryType::Class;
    Put(isOwn ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
    Put(id);
    PutText(type.type.className);
    Put(std::int32_t(type.members.size()));
    for (const Member& member : type.members)
        PutText(member.name);
    for (const Member& member : type.members)
        Put(member.type.kind);
    for (const Member& member : type.members)
        PutTypeDetail(member.type);
    if (isOwn)
        Put(libraryId);
}

} // namespace cog::nrbf
