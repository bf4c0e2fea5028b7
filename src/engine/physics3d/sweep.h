#pragma once

#include "engine/physics3d/fixture.h"
#include "engine/physics3d/layer_dispatcher.h"

namespace cog::physics3d {

/// After a step, and before the fixture is updated: if its body has carried it fast enough to skip over
/// something that stands in its way, takes the body back to where the two met. The body keeps its velocity,
/// so the meeting is then found and settled like any other.
///
/// Bullet's own motion clamping would not do: it leaves out compounds, triggers and our layers.
void CatchSkippedHit(const btCollisionWorld& world, const LayerDispatcher& layers, const Fixture& fixture);

} // namespace cog::physics3d
