#pragma once

#include "engine/core/math.h"

#include <optional>
#include <vector>

namespace cog {

/// Which boxes a blast breaks, counted in boxes from the one at the blast point.
struct BlastShape {
    /// How far it reaches along y and along z, at every x. Without these it is a diamond.
    std::optional<int> countBoxBoom_Y;
    std::optional<int> countBoxBoom_Z;

    /// The boxes of a blast that reaches `count` along x, from the middle outward.
    std::vector<glm::ivec3> Boxes(int count) const;

private:
    void PoY(std::vector<glm::ivec3>& boxes, int x, int count) const;
    void PoZ(std::vector<glm::ivec3>& boxes, int x, int y, int count) const;
};

} // namespace cog
