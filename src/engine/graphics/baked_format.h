#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string_view>

/// What the baker writes below `sprites/` and the game reads.
///
/// `index.txt` has a line for each sprite: its name, size, pivot and borders, then the width and height, at
/// scale 1, of each of its ever smaller copies.
///
/// `<name>.pixels` has a line that tells the baker what it was made from, and then each copy at each scale as
/// `WriteImage` stores it.
namespace cog::baked {

/// Pixels per art unit. A renderer loads only the one that suits its drawable.
inline constexpr std::array scales{0.5f, 0.75f, 1.0f};
/// Each image has its edge pixels repeated this far outwards, so that filtering never reaches a neighbour.
inline constexpr int margin = 1;

/// The one sprite that has no drawing behind it.
inline constexpr std::string_view whiteName = "white";

/// Appends an image, run-length coded: flat art shrinks well, and unpacks as fast as it is copied.
void WriteImage(std::ostream& file, std::span<const std::uint32_t> pixels);
/// Fills `pixels` with the file's image at `index`. False when there is no whole image of that size.
bool ReadImage(std::istream& file, std::size_t index, std::span<std::uint32_t> pixels);

} // namespace cog::baked
