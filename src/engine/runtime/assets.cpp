/*
 * Finds the shipped files from where the executable lies, not from the working directory, and
 * hands out their paths and content. ReadAsset and RequireAssets both go through AssetPath, so a
 * missing file gives the same error in each.
 */
#include "engine/runtime/assets.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace cog {
namespace {

namespace fs = std::filesystem;

fs::path FindAssetFolder() {
    const fs::path home = ProgramFolder();
    // The game in its build folder, the installed game, and a test program one level down.
    for (const char* candidate : {"assets", "../share/cogfield", "../assets"})
        if (fs::is_directory(home / candidate))
            return (home / candidate).lexically_normal();
    throw std::runtime_error(fmt::format("the game's assets are not in {}", (home / "assets").string()));
}

} // namespace

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path AssetPath(const fs::path& name) {
    // Searched for once, at the first call. If the search throws, the next call tries again.
    static const fs::path folder = FindAssetFolder();
    fs::path path = folder / name;
    if (!fs::exists(path))
        throw std::runtime_error(fmt::format("the asset {} is missing", path.string()));
    return path;
}

std::string ReadAsset(const fs::path& name) {
    const fs::path path = AssetPath(name);
    std::string content(fs::file_size(path), '\0');
    // A file that yields fewer bytes than its size fails here too, since a short read sets the
    // stream's fail bit.
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content)))
        throw std::runtime_error(fmt::format("the asset {} cannot be read", path.string()));
    return content;
}

void RequireAssets() {
    std::istringstream contents(ReadAsset("contents.txt"));
    for (std::string name; std::getline(contents, name);)
        AssetPath(name);
}

} // namespace cog
