#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace cog::bake {

/// Sizes and places on the largest pages are multiples of this, which makes them whole pixels on the smaller.
inline constexpr int grid = 4;
/// Round each image, filled with its edge pixels so that filtering never reaches a neighbour.
inline constexpr int margin = grid;

/// One copy of a drawing and its place on the largest pages, margins not included.
struct Copy {
    int width = 0;
    int height = 0;
    int page = 0;
    int x = 0;
    int y = 0;
};

/// An SVG and what its root element says of it. Lengths are in art units.
struct Drawing {
    /// Throws when the root lacks a size or has a malformed attribute.
    Drawing(std::string name, std::string svg);

    /// Its line in the index, once its copies have been placed.
    std::string IndexLine() const;

    std::string name;
    std::string svg;
    float width = 0;
    float height = 0;
    /// From the top left.
    std::array<float, 2> pivot{};
    /// Left, top, right and bottom.
    std::array<float, 4> borders{};
    /// Each half the size of the one before.
    std::vector<Copy> copies;
};

/// The plain white sprite and every SVG below `folder`, by name.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& folder);

} // namespace cog::bake
