#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace cog::bake {

/// The size of one copy of a drawing at scale 1. It comes to whole pixels at every baked scale.
struct Copy {
    int width = 0;
    int height = 0;
};

/// An SVG and what its root element says of it. Lengths are in art units.
struct Drawing {
    /// Throws when the root lacks a size or has a malformed attribute.
    Drawing(std::string name, std::string svg);

    /// Its line in the index.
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
