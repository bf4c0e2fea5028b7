#pragma once

namespace cog {

/// How a bot plays. All of them follow the tutorial and find their way through the menu.
enum class Skill {
    /// Does nothing else.
    idle,
    /// Makes a move every few seconds, and not always the best. Opens chests and buys upgrades.
    casual,
    /// Makes the best move that it sees, as fast as a practised finger can. Opens chests and buys upgrades.
    expert,
};

} // namespace cog
