#pragma once

#include "engine/storage/nrbf/document.h"
#include "foundation/store/data_main.h"

namespace cog {

/// A stored value and its check code.
struct StoreEntry {
    DataValue v;
    std::int16_t s = 0;

    bool operator==(const StoreEntry&) const = default;
};

using StoreEntries = std::map<DataMainPeremen, StoreEntry>;

/// The entries as an object stream whose root is a generic dictionary.
std::string EncodeStore(const StoreEntries& entries);
/// Throws `nrbf::FormatError` unless the document is such a dictionary. A value of a type that the store does
/// not have comes back as no value.
StoreEntries DecodeStore(const nrbf::Document& document);

} // namespace cog
