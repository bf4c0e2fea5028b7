#pragma once

#include <filesystem>
#include <string>

namespace cog {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Where the shipped file or folder `name`, such as "tables/cards.json", is: below `assets` in the build
/// folder, or below `share/cogfield` once installed. Throws when it is missing.
std::filesystem::path AssetPath(const std::filesystem::path& name);

/// The whole content of a shipped file. Throws when it is missing or cannot be read.
std::string ReadAsset(const std::filesystem::path& name);

/// Throws unless every shipped file is there, so that a broken installation is found out at the start.
void RequireAssets();

} // namespace cog
