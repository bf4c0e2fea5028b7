#pragma once

#include "scenes/theme/placing.h"

namespace cog {

/// The four chest slots, best 352 x 84.
void AddChestRow(theme::Parent tab, const theme::Place& place);
/// The window of a chest that is not ready.
void AddChestWindow(SceneObject& windows);

} // namespace cog
