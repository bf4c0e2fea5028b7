#pragma once

#include "engine/storage/descriptor.h"

namespace cog {

/// Keeps every other copy of the program out of a data folder for as long as it lives. The operating system
/// holds the lock, so a crash leaves none behind.
class FolderLock {
public:
    /// Creates the folder if need be. Throws, with a message for the player, when it is taken or unusable.
    explicit FolderLock(const std::filesystem::path& folder);

private:
    Descriptor descriptor;
};

} // namespace cog
