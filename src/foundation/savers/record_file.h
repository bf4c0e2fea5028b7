#pragma once

#include "foundation/savers/record_list_format.h"
#include "foundation/savers/three_copy_file.h"

namespace cog {

/// The save file of a list of records. It and its version key are named after the record's type.
template <class Record>
class RecordFile : public ThreeCopyFile {
public:
    RecordFile() : ThreeCopyFile(bareName<Record>, "VERSION_" + std::string(bareName<Record>)) {}

    /// The records of the first readable copy, or else `otherwise`.
    std::vector<Record> Load(std::vector<Record> otherwise) {
        Read([&](const nrbf::Document& document) { otherwise = format.Decode<Record>(document); });
        return otherwise;
    }

    bool Save(std::vector<Record>& records, Durability durability = Durability::Durable) {
        return Write(format.Encode(records), durability);
    }

private:
    RecordListFormat format = RecordListFormat::Of<Record>();
};

} // namespace cog
