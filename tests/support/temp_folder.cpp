/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it later.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace cog {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "cogfield-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create " + pattern);
    // By now mkdtemp has written the real name over the X's.
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace cog
