#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace cog::bake {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::string content(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content)))
        throw std::runtime_error("cannot read " + path.string());
    return content;
}

/// Makes the folder too. A build that is interrupted never leaves half a file under this name.
inline void WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draft = path.string() + ".part";
    if (!std::ofstream(draft, std::ios::binary).write(content.data(), std::ssize(content)).flush())
        throw std::runtime_error("cannot write " + path.string());
    std::filesystem::rename(draft, path);
}

} // namespace cog::bake
