#include "foundation/savers/three_copy_file.h"

#include "engine/core/log.h"
#include "engine/runtime/engine.h"
#include "engine/storage/nrbf/reader.h"
#include "engine/storage/preferences.h"
#include "foundation/savers/unsaved_files.h"

#include <utility>

namespace cog {
namespace {

std::filesystem::path CopyPath(std::string_view name, std::string_view suffix) {
    return Engine::Current().platform.DataFolder() / fmt::format("{}{}.bin", name, suffix);
}

} // namespace

ThreeCopyFile::ThreeCopyFile(std::string_view name, std::string versionKey)
    : mainCopy(CopyPath(name, "")),
      newCopy(CopyPath(name, "_new")),
      oldCopy(CopyPath(name, "_old")),
      files(Engine::Current().platform.Files()),
      versionKey(std::move(versionKey)) {}

bool ThreeCopyFile::IsCurrentVersion() const {
    return Engine::Current().Get<Preferences>().GetInt(versionKey) == dataVersion;
}

void ThreeCopyFile::MarkCurrentVersion() const {
    if (!IsCurrentVersion())
        Engine::Current().Get<Preferences>().SetInt(versionKey, dataVersion);
}

void ThreeCopyFile::Read(const std::function<void(const nrbf::Document&)>& take) {
    for (const std::filesystem::path* copy : {&mainCopy, &newCopy, &oldCopy}) {
        const std::optional<std::string> bytes = files.Read(*copy);
        if (!bytes)
            continue;
        try {
            take(nrbf::Read(*bytes));
            isNewCopyAhead = copy == &newCopy;
            return;
        } catch (const nrbf::FormatError&) {
            // A damaged copy is what the next one is for.
        }
    }
}

ThreeCopyFile::~ThreeCopyFile() {
    if (unsaved)
        Engine::Current().Get<UnsavedFiles>().Drop(*this);
}

bool ThreeCopyFile::Write(std::string_view bytes, Durability durability) {
    UnsavedFiles& unsavedFiles = Engine::Current().Get<UnsavedFiles>();
    if (!TryRotate(bytes, durability)) {
        unsaved = Unsaved{std::string(bytes), durability};
        unsavedFiles.Keep(*this);
        return false;
    }
    if (std::exchange(unsaved, std::nullopt))
        unsavedFiles.Drop(*this);
    // If the version key could not be written earlier, the next start would discard this save.
    Engine::Current().Get<Preferences>().Flush();
    unsavedFiles.WriteAll();
    return true;
}

bool ThreeCopyFile::WriteUnsaved() {
    if (unsaved && !TryRotate(unsaved->bytes, unsaved->durability))
        return false;
    unsaved.reset();
    return true;
}

bool ThreeCopyFile::TryRotate(std::string_view bytes, Durability durability) {
    try {
        Rotate(bytes, durability);
    } catch (const std::system_error& failure) {
        if (!std::exchange(isFailing, true))
            Log::Error("Progress was not saved: {}", failure.what());
        return false;
    }
    isFailing = false;
    return true;
}

void ThreeCopyFile::Rotate(std::string_view bytes, Durability durability) {
    // The unfinished save is finished first, or the write below would truncate the best copy there is.
    if (isNewCopyAhead && files.Exists(newCopy))
        files.Rename(newCopy, mainCopy);
    isNewCopyAhead = false;

    files.Write(newCopy, bytes, durability);
    if (files.Exists(mainCopy)) {
        // Renaming over the old copy would do, but some file systems then make even a quick save wait.
        files.Remove(oldCopy);
        files.Rename(mainCopy, oldCopy);
    }
    isNewCopyAhead = true;
    files.Rename(newCopy, mainCopy);
    isNewCopyAhead = false;
}

} // namespace cog
