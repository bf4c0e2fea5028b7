#pragma once

#include <string>

namespace cog {

class Session;

/// Sixteen hex digits that sum up the game's state: the frame, every stored value and every saver's records.
/// Runs that have the same seed and the same input agree on it.
std::string StateHash(Session& session);

} // namespace cog
