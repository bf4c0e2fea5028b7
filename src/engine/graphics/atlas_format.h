#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// What the baker writes below `atlas/` and the game reads.
///
/// `index.txt` has a line for each sprite: its name, size, pivot and borders, then for each of its ever
/// smaller copies the page and the place (x, y, width, height) on the largest pages.
///
/// `<side>/<page>.pixels` is a run of 32-bit words: for each image its x, y, width and height, then its
/// pixels as `Compress` packs them.
namespace cog::atlas {

/// Every page is baked at each of these sizes with the same layout. On the last, a pixel is an art unit.
inline constexpr std::array pageSides{1024, 1536, 2048};
inline constexpr int fullSide = pageSides.back();

/// The one sprite that has no drawing behind it.
inline constexpr std::string_view whiteName = "white";

/// Appends `pixels` to `words`, run-length coded: flat art shrinks well and unpacks as fast as it is copied.
void Compress(std::span<const std::uint32_t> pixels, std::vector<std::uint32_t>& words);
/// Fills `pixels` from the front of `words` and returns the rest. Throws when the words do not add up.
std::span<const std::uint32_t> Expand(std::span<const std::uint32_t> words, std::span<std::uint32_t> pixels);

} // namespace cog::atlas
