#pragma once

#include "engine/runtime/engine.h"

namespace cog {

/// The scenes' build indices.
namespace scene_index {
inline constexpr int start = 0, menu = 1, battle = 2;
}

/// The whole game, for an engine to boot: the surviving context, and the scenes "Start", "Menu" and "Battle".
SceneCatalog GameCatalog();

} // namespace cog
