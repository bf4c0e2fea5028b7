#pragma once

#include "engine/runtime/system.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cog {

/// The names of the values of `SceneObject::layer`, and which layers collide: all, until told otherwise.
class Layers : public System {
public:
    static constexpr int capacity = 32;

    /// The layer of this name, which its first use creates; "Default" is 0. Throws when none is left.
    static int Named(std::string_view name);
    /// For setting a game up: bodies that already overlap may not notice.
    static void SetCollides(std::string_view first, std::string_view second, bool collides);

    bool Collide(int first, int second) const { return (ignored[first] >> second & 1) == 0; }

private:
    std::vector<std::string> names{"Default"};
    std::array<std::uint32_t, capacity> ignored{};
};

} // namespace cog
