#pragma once

#include <string_view>

namespace cog {

inline constexpr char32_t replacementLetter = 0xFFFD;

/// Removes the first letter from `text`, which must not be empty, and returns it. A byte that starts no valid
/// sequence is taken alone, as `replacementLetter`.
char32_t TakeLetter(std::string_view& text);

} // namespace cog
