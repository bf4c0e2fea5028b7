/*
 * Translates the store's map to and from an object stream that describes a generic dictionary. The
 * class descriptions at the top serve both directions: encoding writes members in their order, and
 * decoding checks types against them and looks members up by name. Decoding rejects a malformed
 * structure by throwing, but lets a value of the wrong type for its key through, as the manager
 * judges that on reading.
 */
#include "foundation/store/store_format.h"

#include "engine/core/overloaded.h"
#include "engine/storage/nrbf/writer.h"

namespace cog {
namespace {

using nrbf::Class;
using nrbf::Type;

// These constants are built from one another, so their order matters: within one source file,
// initialisation follows the order of definition.
const Class keyClass = Class::Enum("Foundation.DataMainPeremen");
const Class entryClass{Type::Own("Foundation.DataMainManager+ST"),
                       {{"v", Type{}}, {"s", Type::Of<std::int16_t>()}}};
const Class pairClass{Type::Generic("KeyValuePair", {keyClass.type, entryClass.type}),
                      {{"key", keyClass.type}, {"value", entryClass.type}}};
const Class comparerClass{Type::Generic("ObjectEqualityComparer", {keyClass.type})};
const Class dictionaryClass{Type::Generic("Dictionary", {keyClass.type, entryClass.type}),
                            {{"Version", Type::Of<int>()},
                             {"Comparer", comparerClass.type},
                             {"HashSize", Type::Of<int>()},
                             {"KeyValuePairs", pairClass.type.Array()}}};

void WriteValue(nrbf::Writer& writer, const DataValue& value) {
    std::visit(Overloaded{[&](std::monostate) { writer.Nulls(1); },
                          [&](const std::string& text) { writer.String(text); },
                          [&](nrbf::Primitive auto primitive) { writer.Boxed(primitive); }},
               value);
}

DataValue ReadValue(const nrbf::Document& document, const nrbf::Value& value) {
    if (const std::string* text = document.FindString(value))
        return *text;
    // Without its own case a 16-bit number would be widened to an int and pass for a stored one.
    // Links that are not strings, null among them, also become no value.
    return std::visit(Overloaded{[](nrbf::Link) { return DataValue(); },
                                 [](std::int16_t) { return DataValue(); },
                                 [](auto same) { return DataValue(same); }},
                      value);
}

} // namespace

std::string EncodeStore(const StoreEntries& entries) {
    const int count = static_cast<int>(entries.size());
    nrbf::Writer writer;
    writer.BeginObject(writer.Begin(), dictionaryClass);
    // The root refers to the comparer and the pairs before they are written, so their ids are
    // reserved here. The next four writes must follow the member order of dictionaryClass.
    const nrbf::ObjectId comparer = writer.NewIds();
    const nrbf::ObjectId pairs = writer.NewIds();
    writer.Plain(count); // The count of changes: one for each entry added.
    writer.Reference(comparer);
    // Three entries give 7. An empty store gives 1, not 0, so DecodeStore goes on to read its
    // empty array instead of returning early.
    writer.Plain(2 * count + 1); // A hash table with room to spare.
    writer.Reference(pairs);

    writer.BeginObject(comparer, comparerClass);
    writer.BeginArray(pairs, pairClass.type, count);
    for (const auto& [key, entry] : entries) {
        writer.BeginStructure(pairClass);
        // Key, value and code go out in the member order of pairClass and entryClass, with nothing
        // in between.
        writer.Enum(keyClass, static_cast<std::int32_t>(key));
        writer.BeginStructure(entryClass);
        WriteValue(writer, entry.v);
        writer.Plain(entry.s);
    }
    return std::string(writer.End());
}

StoreEntries DecodeStore(const nrbf::Document& document) {
    const nrbf::Instance& dictionary = document.InstanceOf(document.root, dictionaryClass.type);
    // A dictionary that never had a hash table may leave its pairs out.
    if (nrbf::Document::PrimitiveOf<int>(dictionary["HashSize"]) == 0)
        return {};
    const nrbf::Array& pairs = document.ArrayOf(dictionary["KeyValuePairs"]);
    if (std::ssize(pairs.items) != pairs.length)
        throw nrbf::FormatError("a pair is null");

    StoreEntries entries;
    for (const nrbf::Value& item : pairs.items) {
        const nrbf::Instance& pair = document.InstanceOf(item, pairClass.type);
        const auto key = static_cast<DataMainPeremen>(document.EnumOf(pair["key"], keyClass.type));
        const nrbf::Instance& entry = document.InstanceOf(pair["value"], entryClass.type);
        // Checked before the entry is assigned, because assignment would silently keep the last
        // duplicate. Dropped keys never enter the map, so a repeated unknown key does not throw.
        if (entries.contains(key))
            throw nrbf::FormatError("a key occurs twice");
        // Unknown keys are dropped: nothing can read them, and any number could share one long string.
        if (DataMain::Find(key))
            entries[key] = {ReadValue(document, entry["v"]),
                            nrbf::Document::PrimitiveOf<std::int16_t>(entry["s"])};
    }
    return entries;
}

} // namespace cog
