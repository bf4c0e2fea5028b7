/*
 * Decodes UTF-8 from the front of a view, one code point a call, so a caller can loop until the
 * view is empty.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace cog {

char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Dropped before any check, so a failure costs one byte and decoding resumes at the next.
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || text.size() < length - 1)
        return replacementLetter;

    // The shift binds first: for a length of 3, the mask is 0x7F >> 3 = 0x0F.
    char32_t letter = lead & 0x7Fu >> length;
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return replacementLetter;
        letter = letter << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = letter >= 0xD800 && letter < 0xE000;
    if (letter < smallestOfLength[length] || letter > 0x10FFFF || isSurrogate)
        return replacementLetter;
    text.remove_prefix(length - 1);
    return letter;
}

} // namespace cog
