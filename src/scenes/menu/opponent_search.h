#pragma once

#include "engine/scene/scene_object.h"

namespace cog {

class MetaMM;

/// The window that looks for an opponent, and the one that waits for the network.
void AddOpponentSearch(SceneObject& windows, MetaMM& metaMM);

} // namespace cog
