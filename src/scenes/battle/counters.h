#pragma once

#include "scenes/theme/placing.h"

namespace cog {

/// The stall at the foot of the canvas, with the resource counters on its shelf; and the service that makes
/// icons fly to them.
void AddCounters(SceneObject& scene, theme::Parent canvas);

} // namespace cog
