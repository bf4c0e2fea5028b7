#pragma once

#include "engine/core/math.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace cog {

/// What the command line asks for.
struct Options {
    std::optional<std::filesystem::path> dataFolder;
    std::optional<Vector2Int> size;
    std::optional<std::uint64_t> seed;
};

/// The command-line manners that the game and its tools share.
struct Program {
    std::string name;
    /// What `--help` says before the options, and after them.
    std::string summary;
    std::string epilogue;
    /// A tool takes `--seed`, and must be given a data folder so that it never touches the player's.
    bool isTool = false;

    /// Calls `body` with the options and returns the exit code: 0 when it returns true, or after `--help`;
    /// 1 when it returns false or throws; 2 for a bad command line. A failure is told in one line on standard
    /// error.
    int Run(int argc, const char* const* argv, const std::function<bool(const Options&)>& body) const;
};

} // namespace cog
