#pragma once

#include "engine/text/text_layout.h"

namespace cog {

/// Replaces `glyphs` by the letters of `text`, measured and coloured but not yet placed. What only looks like
/// a colour tag stays as letters.
void ReadLetters(std::string_view text, const TextStyle& style, std::vector<PlacedGlyph>& glyphs);

} // namespace cog
