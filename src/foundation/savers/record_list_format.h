#pragma once

#include "engine/storage/nrbf/document.h"
#include "engine/storage/nrbf/writer.h"
#include "foundation/savers/field.h"

namespace cog {

/// A list of records of one type as an object stream: a generic list whose item array refers to the records.
class RecordListFormat {
public:
    template <class Record>
    static RecordListFormat Of() {
        return RecordListFormat(storedName<Record>, Record().Fields());
    }

    /// The bytes last until the next call, which reuses their memory.
    template <class Record>
    std::string_view Encode(std::vector<Record>& records) {
        nrbf::ObjectId id = BeginList(static_cast<int>(records.size()));
        for (Record& record : records)
            WriteRecord(id++, record.Fields());
        return writer.End();
    }

    /// Throws `nrbf::FormatError` unless the document is a list of these records.
    template <class Record>
    std::vector<Record> Decode(const nrbf::Document& document) const {
        std::vector<Record> records;
        for (const nrbf::Value& item : Items(document))
            ReadRecord(document, item, records.emplace_back().Fields());
        return records;
    }

private:
    RecordListFormat(std::string_view recordName, std::span<const Field> fields);

    /// Writes all that precedes the records, and returns the id of the first.
    nrbf::ObjectId BeginList(int size);
    void WriteRecord(nrbf::ObjectId id, std::span<const Field> fields);
    std::span<const nrbf::Value> Items(const nrbf::Document& document) const;
    void ReadRecord(const nrbf::Document& document, const nrbf::Value& item,
                    std::span<const Field> fields) const;

    nrbf::Class listClass;
    nrbf::Class recordClass;
    /// For each field; used by those that are enumerations.
    std::vector<nrbf::Class> enumClasses;
    nrbf::Writer writer;
};

} // namespace cog
