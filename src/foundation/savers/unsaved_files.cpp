#include "foundation/savers/unsaved_files.h"

#include "foundation/savers/three_copy_file.h"

#include <algorithm>

namespace cog {

void UnsavedFiles::Keep(ThreeCopyFile& file) {
    if (std::ranges::find(files, &file) == files.end())
        files.push_back(&file);
}

void UnsavedFiles::Drop(ThreeCopyFile& file) {
    std::erase(files, &file);
}

void UnsavedFiles::WriteAll() {
    // In the order they failed, so that the files are brought up to date as they fell behind.
    std::erase_if(files, [](ThreeCopyFile* file) { return file->WriteUnsaved(); });
}

} // namespace cog
