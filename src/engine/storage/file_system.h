#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cog {

/// Whether a write waits until the disk holds it, so that it survives a loss of power.
enum class Durability { Durable, Quick };

/// The file operations that stored data goes through, so that a test can make any one of them fail.
/// Those that change something throw `std::system_error` when they cannot.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    /// The real one.
    static FileSystem& Disk();

    virtual bool Exists(const Path& file) = 0;
    /// Nothing when the file is missing or unreadable.
    virtual std::optional<std::string> Read(const Path& file) = 0;
    /// Creates or truncates the file. A failure may leave part of the bytes in it.
    virtual void Write(const Path& file, std::string_view bytes, Durability durability) = 0;
    /// Replaces `to` in one step if it exists.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// A file that is missing already is no failure.
    virtual void Remove(const Path& file) = 0;

    /// Writes so that, however it ends, the file holds either its former bytes or all the new ones.
    void Replace(const Path& file, std::string_view bytes);
};

} // namespace cog
