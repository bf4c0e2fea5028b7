#pragma once

#include "engine/runtime/engine.h"
#include "progress/kinds/scene_index.h"

namespace cog {

/// The whole game, for an engine to boot: the surviving context, and the scenes "Start", "Menu" and "Battle".
SceneCatalog GameCatalog();

} // namespace cog
