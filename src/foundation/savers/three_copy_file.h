#pragma once

#include "engine/storage/file_system.h"
#include "engine/storage/nrbf/document.h"

#include <functional>
#include <optional>

namespace cog {

/// Save files are trusted only while their key in the preferences holds this. Raising it discards all
/// progress.
inline constexpr int dataVersion = 71;

/// A save file in the data folder, kept so that a save may be cut short at any point: the bytes go to a new
/// copy, the main copy becomes the old one, and the new copy takes its place.
class ThreeCopyFile {
public:
    /// The copies are "<name>.bin", "<name>_new.bin" and "<name>_old.bin".
    ThreeCopyFile(std::string_view name, std::string versionKey);
    ~ThreeCopyFile();
    ThreeCopyFile(const ThreeCopyFile&) = delete;
    ThreeCopyFile& operator=(const ThreeCopyFile&) = delete;

    bool IsCurrentVersion() const;
    void MarkCurrentVersion() const;

    /// Offers the main, the new and the old copy to `take` until it accepts one, which it does by not
    /// throwing `nrbf::FormatError`.
    void Read(const std::function<void(const nrbf::Document&)>& take);

    /// This is where a failed save is caught: it is logged, once until a save works again, and the result is
    /// false. The game goes on with what it holds in memory. The bytes are kept, and written as soon as this
    /// or any other save file can be written again.
    bool Write(std::string_view bytes, Durability durability);

    /// Writes the bytes that a failed save kept, if any. False when that failed again.
    bool WriteUnsaved();

    const std::filesystem::path mainCopy;
    const std::filesystem::path newCopy;
    const std::filesystem::path oldCopy;

private:
    struct Unsaved {
        std::string bytes;
        Durability durability;
    };

    /// False when it failed, which has been logged.
    bool TryRotate(std::string_view bytes, Durability durability);
    void Rotate(std::string_view bytes, Durability durability);

    FileSystem& files;
    std::string versionKey;
    /// An earlier save stopped after writing the new copy, which so holds the latest data.
    bool isNewCopyAhead = false;
    bool isFailing = false;
    std::optional<Unsaved> unsaved;
};

} // namespace cog
