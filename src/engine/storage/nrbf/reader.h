#pragma once

#include "engine/storage/nrbf/document.h"

namespace cog::nrbf {

/// Parses a stream of classes, strings and one-dimensional arrays, whose records may come in any order that
/// the format allows; throws `FormatError` for anything else. Whatever lengths the bytes claim, the memory it
/// takes is proportional to their number.
Document Read(std::string_view bytes);

} // namespace cog::nrbf
