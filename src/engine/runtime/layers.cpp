/*
 * Numbers layer names in order of first use, and keeps for each layer a 32-bit mask of those it
 * ignores.
 */
#include "engine/runtime/layers.h"

#include "engine/runtime/engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace cog {

int Layers::Named(std::string_view name) {
    std::vector<std::string>& names = Engine::Current().Get<Layers>().names;
    // For a new name this is the number of names so far, which becomes its layer.
    const auto layer = std::ranges::find(names, name) - names.begin();
    if (layer == capacity)
        throw std::length_error(fmt::format("no layer is left for \"{}\"", name));
    if (layer == std::ssize(names))
        names.emplace_back(name);
    return static_cast<int>(layer);
}

void Layers::SetCollides(std::string_view first, std::string_view second, bool collides) {
    auto& ignored = Engine::Current().Get<Layers>().ignored;
    const int a = Named(first);
    const int b = Named(second);
    // Both rows change, so that Collide answers the same in either order: ignoring 0 and 3 sets
    // bit 3 of row 0 and bit 0 of row 3.
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)})
        ignored[row] = collides ? ignored[row] & ~(1u << column) : ignored[row] | 1u << column;
}

} // namespace cog
