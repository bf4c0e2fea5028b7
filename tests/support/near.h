#pragma once

#include "engine/core/math.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace cog {

/// Matches a `Vector3` that lies within `tolerance` of (x, y, z).
MATCHER_P4(IsWithin, tolerance, x, y, z, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, Vector3(x, y, z)) <= static_cast<float>(tolerance);
}

inline auto IsAt(Vector3 expected, float tolerance = 1e-4f) {
    return IsWithin(tolerance, expected.x, expected.y, expected.z);
}

} // namespace cog
