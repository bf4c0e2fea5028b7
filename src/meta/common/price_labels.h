#pragma once

#include <string_view>

namespace cog {

class Text;

/// Writes a label that shares a row with an icon, and lays both out again at once.
void SetTextInRow(Text& label, std::string_view text);

/// Writes a price into such a label, in its `PriceColor`.
void ShowPrice(Text& label, int price, int balance);

} // namespace cog
