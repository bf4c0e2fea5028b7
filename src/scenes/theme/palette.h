#pragma once

#include "engine/core/color.h"

namespace cog::theme {

namespace palette {
inline constexpr Color ink = Color::Hex(0x2A1A3A);
inline constexpr Color player = Color::Hex(0x2F8DF5);
inline constexpr Color enemy = Color::Hex(0xF0453F);
inline constexpr Color gold = Color::Hex(0xFFC72E);
inline constexpr Color brass = Color::Hex(0xEFA62F);
inline constexpr Color wood = Color::Hex(0xB9733A);
inline constexpr Color steel = Color::Hex(0xBCCDE0);
inline constexpr Color gem = Color::Hex(0xF052D2);
inline constexpr Color mage = Color::Hex(0x9257F0);
inline constexpr Color grass = Color::Hex(0x97D843);
inline constexpr Color leaf = Color::Hex(0x4CB944);
inline constexpr Color sea = Color::Hex(0x33C3EE);
inline constexpr Color locked = Color::Hex(0x4F9088);
inline constexpr Color panel = Color::Hex(0x38357A);
inline constexpr Color inset = Color::Hex(0x221F50);
inline constexpr Color cream = Color::Hex(0xFFF1CF);
inline constexpr Color go = Color::Hex(0x62D233);
/// For words of little importance on a panel.
inline constexpr Color muted = Color::Hex(0xB7B2F2);
/// What darkens the screen behind a window.
inline constexpr Color dimmer = Color::Hex(0x150C26).WithAlpha(0.8f);
} // namespace palette

/// The colours that buttons, bars, pills and banners come in. Cyan is for bars only, and an arched ribbon is
/// red, blue, gold or grey.
enum class Hue { Green, Gold, Blue, Red, Purple, Grey, Cyan };

} // namespace cog::theme
