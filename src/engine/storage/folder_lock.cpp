#include "engine/storage/folder_lock.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

namespace cog {
namespace {

[[noreturn]] void ThrowUnusable(const std::filesystem::path& folder, std::string_view reason) {
    throw std::runtime_error(fmt::format("The data folder {} cannot be used: {}.", folder.string(), reason));
}

const std::filesystem::path& Created(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        ThrowUnusable(folder, error.message());
    return folder;
}

/// Tries to make a file, since permissions do not tell all. A full disk passes: the game can run on one.
void RequireWritable(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / ".probe";
    if (Descriptor(probe, O_WRONLY | O_CREAT))
        ::unlink(probe.c_str());
    else if (errno != ENOSPC && errno != EDQUOT)
        ThrowUnusable(folder, fmt::format("nothing can be written there ({})", std::strerror(errno)));
}

} // namespace

// The folder itself is locked: a lock file could not be made on a full disk.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor(Created(folder), O_RDONLY | O_DIRECTORY) {
    if (!descriptor || ::flock(descriptor.number, LOCK_EX | LOCK_NB) != 0)
        ThrowUnusable(folder,
                      errno == EWOULDBLOCK ? "the game is already running there" : std::strerror(errno));
    RequireWritable(folder);
}

} // namespace cog
