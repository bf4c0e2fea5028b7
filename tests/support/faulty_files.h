#pragma once

#include "engine/storage/file_system.h"

#include <climits>
#include <system_error>

namespace cog {

/// The real disk, until a set number of changes have been made to it. From then on every change fails, as if
/// the disk were full or the power gone, and a write leaves half of its bytes.
class FaultyFiles : public FileSystem {
public:
    void FailAfter(int changes) {
        changesLeft = changes;
        hasFailed = false;
    }
    void Mend() { changesLeft = INT_MAX; }

    bool Exists(const Path& file) override { return Disk().Exists(file); }
    std::optional<std::string> Read(const Path& file) override { return Disk().Read(file); }

    void Write(const Path& file, std::string_view bytes, Durability durability) override {
        lastDurability = durability;
        Disk().Write(file, changesLeft > 0 ? bytes : bytes.substr(0, bytes.size() / 2), Durability::Quick);
        Spend();
    }
    void Rename(const Path& from, const Path& to) override {
        Spend();
        Disk().Rename(from, to);
    }
    void Remove(const Path& file) override {
        Spend();
        Disk().Remove(file);
    }

    /// Since the last `FailAfter`.
    bool hasFailed = false;
    Durability lastDurability = Durability::Quick;

private:
    void Spend() {
        if (changesLeft-- > 0)
            return;
        hasFailed = true;
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }

    int changesLeft = INT_MAX;
};

} // namespace cog
