// Bakes a folder of SVGs into the atlas that engine/graphics/atlas_format.h describes.

#include "engine/graphics/atlas_format.h"
#include "files.h"
#include "layout.h"
#include "pixel_cache.h"

#include <fmt/format.h>

#include <map>

namespace cog::bake {
namespace {

namespace fs = std::filesystem;

void WritePages(const std::vector<Drawing>& drawings, const PixelCache& cache, int side,
                const fs::path& folder) {
    const auto scaled = [side](int length) { return static_cast<std::uint32_t>(Scaled(length, side)); };
    std::map<int, std::string> pages;
    for (const Drawing& drawing : drawings) {
        const std::vector<std::string> images = cache.Images(drawing, side);
        for (std::size_t i = 0; i < drawing.copies.size(); ++i) {
            const Copy& copy = drawing.copies[i];
            const std::array place{scaled(copy.x - margin), scaled(copy.y - margin),
                                   scaled(copy.width + 2 * margin), scaled(copy.height + 2 * margin)};
            pages[copy.page].append(BytesOf(place)).append(images.at(i));
        }
    }

    const fs::path pageFolder = folder / std::to_string(side);
    fs::remove_all(pageFolder);
    for (const auto& [number, content] : pages)
        WriteFile(pageFolder / fmt::format("{}.pixels", number), content);
}

void Bake(const fs::path& artFolder, const fs::path& atlasFolder, const fs::path& cacheFolder) {
    std::vector<Drawing> drawings = ReadDrawings(artFolder);
    LayOut(drawings);
    const PixelCache cache(cacheFolder, drawings);
    for (const int side : atlas::pageSides)
        WritePages(drawings, cache, side, atlasFolder);

    // Last, since the build takes the index for proof that the rest is there.
    std::string index;
    for (const Drawing& drawing : drawings)
        index += drawing.IndexLine();
    WriteFile(atlasFolder / "index.txt", index);
}

} // namespace
} // namespace cog::bake

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: cogfield-bake ART_FOLDER ATLAS_FOLDER CACHE_FOLDER\n");
        return 2;
    }
    try {
        cog::bake::Bake(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cogfield-bake: {}\n", error.what());
        return 1;
    }
}
