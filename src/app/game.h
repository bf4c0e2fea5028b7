#pragma once

#include "engine/runtime/engine.h"

namespace cog {

/// The game as a desktop program: reads the command line, takes the data folder, opens the window and plays
/// the scenes of `catalog` in it until the player quits. Returns the exit code.
int RunGame(int argc, const char* const* argv, SceneCatalog (*catalog)());

} // namespace cog
