/*
 * Consumes a byte stream from the front, one number, text or primitive at a time. The reads come
 * down to `TakeBytes`, which checks the remaining length before it moves `rest` forward. Texts
 * come back as views into the caller's buffer, so that must outlive them.
 */
#include "engine/storage/nrbf/cursor.h"

namespace cog::nrbf {

std::int32_t Cursor::TakeCount() {
    const auto count = Take<std::int32_t>();
    if (count < 0)
        throw FormatError("a count is negative");
    return count;
}

std::string_view Cursor::TakeText() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const auto byte = Take<std::uint8_t>();
        // Each byte adds seven bits, lowest first: 0xAC 0x02 gives 0x2C + (2 << 7) = 300. A fifth
        // byte must be the last.
        length |= std::uint64_t(byte & 0x7F) << shift;
        if (byte < 0x80) {
            const std::string_view text = TakeBytes(length);
            // A cursor over the text alone makes a character cut off at its end throw, not borrow
            // the bytes that follow.
            for (Cursor characters(text); !characters.rest.empty();)
                characters.SkipCharacter();
            return text;
        }
    }
    throw FormatError("a text's length has no end");
}

Value Cursor::TakePrimitive(PrimitiveType type) {
    using enum PrimitiveType;
    switch (type) {
    case Boolean: return Take<std::uint8_t>() != 0;
    case Int16: return Take<std::int16_t>();
    case Int32: return Take<std::int32_t>();
    case Int64: return Take<std::int64_t>();
    case Single: return Take<float>();
    // Types that `Value` cannot hold are stepped over by their width and come out like null.
    case Byte:
    case SByte: TakeBytes(1); return {};
    case UInt16: TakeBytes(2); return {};
    case UInt32: TakeBytes(4); return {};
    case UInt64:
    case Double:
    case TimeSpan:
    case DateTime: TakeBytes(8); return {};
    case Char: SkipCharacter(); return {};
    case Decimal: TakeText(); return {};
    default: throw FormatError("a primitive is of no known type");
    }
}

std::string_view Cursor::TakeBytes(std::size_t count) {
    if (count > rest.size())
        throw FormatError("the stream ends too soon");
    const std::string_view bytes = rest.substr(0, count);
    rest.remove_prefix(count);
    return bytes;
}

void Cursor::SkipCharacter() {
    const auto lead = Take<std::uint8_t>();
    const int length = std::countl_one(lead);
    if (length == 0)
        return;

    bool isSound = length >= 2 && length <= 4;
    // The shift binds first. For E2 82 AC, three leading ones leave 0xE2 & 0x0F = 2, and the next
    // bytes make it 0x82, then 0x20AC.
    char32_t code = lead & 0x7F >> length;
    for (int i = 1; isSound && i < length; ++i) {
        const auto next = Take<std::uint8_t>();
        isSound = std::countl_one(next) == 1;
        code = code << 6 | (next & 0x3F);
    }
    // Refuses a character in more bytes than it needs, such as C0 80 for 0.
    const char32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (!isSound || code < lowest || code > 0x10FFFF || isSurrogate)
        throw FormatError("a text is not UTF-8");
}

} // namespace cog::nrbf
