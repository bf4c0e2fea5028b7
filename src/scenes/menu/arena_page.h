#pragma once

#include "engine/scene/scene_object.h"

namespace cog {

/// The height of what a page shows, at a zoom of 1.
inline constexpr float arenaPageHeight = 312;

/// One page of the carousel.
Template ArenaPage(float zoom);

} // namespace cog
