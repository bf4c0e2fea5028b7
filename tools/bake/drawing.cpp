/*
 * Turns SVG files into drawings with their metadata and the sizes of their shrunken copies.
 * ReadDrawings finds the files, and the Drawing constructor reads the root element's attributes
 * through Numbers, checks them and passes the size on to PlanCopies. The layout and the raster
 * both rely on that plan holding at least one copy. IndexLine later writes the same data as one
 * line of fields separated by spaces.
 */
#include "drawing.h"

#include "engine/graphics/baked_format.h"
#include "files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace cog::bake {
namespace {

/// The numbers in an attribute of the root element, or `fallback` when there is no such attribute.
template <std::size_t N>
std::array<float, N> Numbers(const Drawing& drawing, std::string_view attribute,
                             std::array<float, N> fallback) {
    const std::string& svg = drawing.svg;
    const std::size_t root = svg.find("<svg");
    // The leading space keeps width from matching the end of a longer name such as stroke-width.
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t found = svg.find(opening, root);
    // A missing attribute gives npos, which also lands here, and so does a match beyond the root's
    // opening tag.
    if (found >= svg.find('>', root))
        return fallback;

    const std::size_t begin = found + opening.size();
    std::istringstream text(svg.substr(begin, svg.find('"', begin) - begin));
    std::array<float, N> numbers{};
    for (float& number : numbers)
        if (!(text >> number))
            throw std::runtime_error(fmt::format("{}: {} needs {} number(s)", drawing.name, attribute, N));
    return numbers;
}

int OnGrid(float length) {
    constexpr int grid = 4;
    // Two of the longest fit side by side in the game's atlas.
    constexpr int longest = 2040;
    // Rounds up to a multiple of 4, so 150 becomes 152. The cap is itself such a multiple.
    return std::min(static_cast<int>(std::ceil(length / grid)) * grid, longest);
}

std::vector<Copy> PlanCopies(float width, float height, float resolution) {
    // Scenery is shown near its own size, and what is baked soft cannot shimmer.
    constexpr float largestToShrink = 720;
    constexpr float smallestCopy = 16;
    const float longer = std::max(width, height);
    const int most = longer <= largestToShrink && resolution >= 1 ? 3 : 1;

    std::vector<Copy> copies;
    // At resolution 1, a 300 by 200 drawing gets copies of 300x200, 152x100 and 76x52. One of 40
    // by 40 stops after 40 and 20, since 10 is below smallestCopy. The body runs before the test,
    // so even a tiny drawing gets one copy.
    do {
        copies.push_back({OnGrid(width * resolution), OnGrid(height * resolution)});
        resolution /= 2;
    } while (std::ssize(copies) < most && longer * resolution >= smallestCopy);
    return copies;
}

} // namespace

Drawing::Drawing(std::string spriteName, std::string text)
    : name(std::move(spriteName)), svg(std::move(text)) {
    width = Numbers<1>(*this, "width", {0})[0];
    height = Numbers<1>(*this, "height", {0})[0];
    const float resolution = Numbers<1>(*this, "data-resolution", {1})[0];
    // A missing width or height falls back to 0 and is caught here, before anything divides by it.
    if (width <= 0 || height <= 0 || resolution <= 0)
        throw std::runtime_error(fmt::format("{}: width, height and resolution must be above 0", name));
    // IndexLine separates its fields by spaces, so one in the name would shift all that follow.
    if (name.find(' ') != std::string::npos)
        throw std::runtime_error(fmt::format("{}: a sprite's name cannot hold a space", name));
    pivot = Numbers<2>(*this, "data-pivot", {width / 2, height / 2});
    borders = Numbers<4>(*this, "data-slice", {});
    copies = PlanCopies(width, height, resolution);
}

std::string Drawing::IndexLine() const {
    // The pivot becomes a fraction of the size, measured from the lower left: (25, 10) in a 100 by
    // 40 drawing is written as 0.25 0.75.
    std::string line = fmt::format("{} {} {} {} {} {}", name, width, height, pivot[0] / width,
                                   1 - pivot[1] / height, fmt::join(borders, " "));
    for (const Copy& copy : copies)
        line += fmt::format(" {} {}", copy.width, copy.height);
    return line + '\n';
}

std::vector<Drawing> ReadDrawings(const std::filesystem::path& folder) {
    std::vector<Drawing> drawings;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
        if (file.path().extension() == ".svg")
            drawings.emplace_back(file.path().lexically_relative(folder).replace_extension().generic_string(),
                                  ReadFile(file.path()));
    // Directory iteration has no set order, and sorting keeps the output the same from build to
    // build. The white sprite goes in afterwards, so it comes first whatever the other names are.
    std::ranges::sort(drawings, {}, &Drawing::name);
    drawings.emplace(drawings.begin(), std::string(baked::whiteName),
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="36" height="36" viewBox="0 0 36 36">)"
                     R"(<rect width="36" height="36" fill="#fff"/></svg>)");
    return drawings;
}

} // namespace cog::bake
