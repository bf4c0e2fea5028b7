#pragma once

/// The scenes' build indices.
namespace cog::scene_index {

inline constexpr int start = 0, menu = 1, battle = 2;

} // namespace cog::scene_index
