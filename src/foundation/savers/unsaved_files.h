#pragma once

#include "engine/runtime/system.h"

#include <vector>

namespace cog {

class ThreeCopyFile;

/// The save files whose latest bytes a full disk kept out. As soon as any save goes through there is room
/// again, and these are written too: a record that happens not to change again would otherwise be lost at
/// the next start.
class UnsavedFiles final : public System {
public:
    void Keep(ThreeCopyFile& file);
    void Drop(ThreeCopyFile& file);
    /// Those that fail again are kept for the next time.
    void WriteAll();

private:
    std::vector<ThreeCopyFile*> files;
};

} // namespace cog
