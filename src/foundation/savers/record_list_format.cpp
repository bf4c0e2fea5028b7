/*
 * Turns a list of records into an object stream and back, driven by the record's Fields. The
 * constructor derives the class descriptions that both directions share. Encoding calls BeginList
 * for everything up to the records, then WriteRecord for each in order, with ids counting up from
 * the one BeginList returned. Decoding takes the used places from Items and fills a new record
 * from each with ReadRecord.
 */
#include "foundation/savers/record_list_format.h"

#include "engine/core/overloaded.h"

namespace cog {

using nrbf::Type;

RecordListFormat::RecordListFormat(std::string_view recordName, std::span<const Field> fields)
    : recordClass{Type::Own(recordName)} {
    // These are the member names under which .NET serialises its List.
    listClass = {
        Type::Generic("List", {recordClass.type}),
        {{"_items", recordClass.type.Array()}, {"_size", Type::Of<int>()}, {"_version", Type::Of<int>()}}};
    for (const Field& field : fields) {
        const Type type =
            std::visit(Overloaded{[](const EnumVariable& kind) { return Type::Own(kind.typeName); },
                                  []<class T>(T*) { return Type::Of<T>(); }},
                       field.variable);
        recordClass.members.push_back({std::string(field.name), type});
        // Added for plain fields too, so that an index means the same field here and in the
        // record's Fields.
        enumClasses.push_back(nrbf::Class::Enum(type.className));
    }
}

nrbf::ObjectId RecordListFormat::BeginList(int size) {
    writer.BeginObject(writer.Begin(), listClass);
    // Reserved now because the list refers to its array before the array is written.
    const nrbf::ObjectId items = writer.NewIds();
    writer.Reference(items);
    writer.Plain(size);
    writer.Plain(size); // The count of changes: one for each record added.

    // As in any list that grew by doubling, the array's spare places hold nulls.
    const int capacity = std::bit_ceil(unsigned(size));
    const nrbf::ObjectId first = writer.NewIds(size);
    writer.BeginArray(items, recordClass.type, capacity);
    for (int i = 0; i < size; ++i)
        writer.Reference(first + i);
    // Five records make an array of eight with three nulls; an empty list still has one place, a
    // null.
    writer.Nulls(capacity - size);
    return first;
}

void RecordListFormat::WriteRecord(nrbf::ObjectId id, std::span<const Field> fields) {
    writer.BeginObject(id, recordClass);
    for (std::size_t i = 0; i < fields.size(); ++i)
        std::visit(Overloaded{[&](const EnumVariable& kind) { writer.Enum(enumClasses[i], kind.Get()); },
                              [&](auto* primitive) { writer.Plain(*primitive); }},
                   fields[i].variable);
}

std::span<const nrbf::Value> RecordListFormat::Items(const nrbf::Document& document) const {
    const nrbf::Instance& list = document.InstanceOf(document.root, listClass.type);
    const std::span items = document.ArrayOf(list["_items"]).items;
    const int size = nrbf::Document::PrimitiveOf<int>(list["_size"]);
    // A size of 5 with 8 items is valid, and the 3 spare ones are left out below.
    if (size < 0 || size > std::ssize(items))
        throw nrbf::FormatError("the list has fewer records than its size");
    return items.first(size);
}

void RecordListFormat::ReadRecord(const nrbf::Document& document, const nrbf::Value& item,
                                  std::span<const Field> fields) const {
    const nrbf::Instance& record = document.InstanceOf(item, recordClass.type);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Found by name, so the order of the fields in the file does not matter here.
        const nrbf::Value& value = record[fields[i].name];
        std::visit(
            Overloaded{
                [&](const EnumVariable& kind) { kind.Set(document.EnumOf(value, enumClasses[i].type)); },
                [&]<class T>(T* primitive) { *primitive = nrbf::Document::PrimitiveOf<T>(value); }},
            fields[i].variable);
    }
}

} // namespace cog
