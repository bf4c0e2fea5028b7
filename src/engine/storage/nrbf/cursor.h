#pragma once

#include "engine/storage/nrbf/document.h"

#include <cstring>

namespace cog::nrbf {

/// Takes numbers and texts off the front of a stream, and throws `FormatError` rather than pass its end.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest(bytes) {}

    template <class T>
    T Take() {
        T value;
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }
    /// A 32-bit number that may not be negative.
    std::int32_t TakeCount();
    /// Well-formed UTF-8 behind its length.
    std::string_view TakeText();
    Value TakePrimitive(PrimitiveType type);

private:
    std::string_view TakeBytes(std::size_t count);
    void SkipCharacter();

    std::string_view rest;
};

} // namespace cog::nrbf
