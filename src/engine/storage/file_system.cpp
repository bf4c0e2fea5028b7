#include "engine/storage/file_system.h"

#include "engine/storage/descriptor.h"

#include <array>
#include <cerrno>
#include <system_error>

namespace cog {
namespace {

void Require(bool hasWorked, const char* failure, const std::filesystem::path& file) {
    if (hasWorked)
        return;
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), failure + file.string());
}

class DiskFileSystem final : public FileSystem {
public:
    bool Exists(const Path& file) override { return ::access(file.c_str(), F_OK) == 0; }

    std::optional<std::string> Read(const Path& file) override {
        const Descriptor input(file, O_RDONLY);
        if (!input)
            return std::nullopt;
        std::string bytes;
        std::array<char, 16384> block;
        while (const ssize_t count = ::read(input.number, block.data(), block.size())) {
            if (count > 0)
                bytes.append(block.data(), count);
            else if (errno != EINTR)
                return std::nullopt;
        }
        return bytes;
    }

    void Write(const Path& file, std::string_view bytes, Durability durability) override {
        const Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
        Require(bool(output), "cannot create ", file);
        while (!bytes.empty()) {
            const ssize_t count = ::write(output.number, bytes.data(), bytes.size());
            Require(count >= 0 || errno == EINTR, "cannot write ", file);
            bytes.remove_prefix(count > 0 ? count : 0);
        }
        if (durability == Durability::Durable)
            Require(::fsync(output.number) == 0, "cannot write ", file);
    }

    void Rename(const Path& from, const Path& to) override {
        Require(::rename(from.c_str(), to.c_str()) == 0, "cannot rename ", from);
    }

    void Remove(const Path& file) override {
        Require(::unlink(file.c_str()) == 0 || errno == ENOENT, "cannot remove ", file);
    }
};

} // namespace

FileSystem& FileSystem::Disk() {
    static DiskFileSystem disk;
    return disk;
}

void FileSystem::Replace(const Path& file, std::string_view bytes) {
    const Path draft = Path(file) += ".tmp";
    Write(draft, bytes, Durability::Durable);
    Rename(draft, file);
}

} // namespace cog
