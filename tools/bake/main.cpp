// Bakes a folder of SVGs into the sprites that engine/graphics/baked_format.h describes.

#include "engine/graphics/baked_format.h"
#include "files.h"
#include "raster.h"

#include <fmt/format.h>

#include <atomic>
#include <future>
#include <set>
#include <sstream>
#include <thread>

namespace cog::bake {
namespace {

namespace fs = std::filesystem;

fs::path FileOf(const Drawing& drawing, const fs::path& folder) {
    return folder / (drawing.name + ".pixels");
}

/// What a sprite is made from: its drawing, and this very baker.
std::string StampOf(const Drawing& drawing) {
    const std::hash<std::string> hash;
    // Hashing the running program makes every stamp change when the baker is rebuilt. It is read
    // once, and the static's initialisation is safe to reach from several workers.
    static const std::size_t baker = hash(ReadFile("/proc/self/exe"));
    return fmt::format("{:x} {:x}", hash(drawing.svg), baker);
}

// The stamp is the first line of the pixel file, so checking it needs no rendering. A missing file
// leaves oldStamp empty, which never equals a stamp, and is therefore baked.
void BakeIfStale(const Drawing& drawing, const fs::path& file) {
    std::string oldStamp;
    std::getline(std::ifstream(file), oldStamp);
    const std::string stamp = StampOf(drawing);
    if (stamp == oldStamp)
        return;

    const Raster original = Raster::Render(drawing);
    std::ostringstream content;
    content << stamp << '\n';
    for (const Copy& copy : drawing.copies) {
        for (const float scale : baked::scales) {
            // Each image is shrunk from the full rendering and not from the previous image, so
            // blur does not build up.
            const Raster image = original.Shrunk(int(copy.width * scale), int(copy.height * scale));
            baked::WriteImage(content, image.Padded(baked::margin).pixels);
        }
    }
    WriteFile(file, content.view());
}

void BakeOnEveryCore(const std::vector<Drawing>& drawings, const fs::path& folder) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, so no two bake the same drawing, and
        // a slow drawing does not hold up the others.
        for (std::size_t i = next++; i < drawings.size(); i = next++)
            BakeIfStale(drawings[i], FileOf(drawings[i], folder));
    };
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, work);
    // Calling get waits for the worker and rethrows what it threw, so a failed drawing stops Bake
    // before the index is written.
    for (std::future<void>& worker : workers)
        worker.get();
}

void RemoveOrphans(const std::vector<Drawing>& drawings, const fs::path& folder) {
    // The folder exists by now, because ReadDrawings supplies at least the white sprite and that
    // has been baked. Listing everything before removing anything also keeps the iteration
    // undisturbed.
    std::set<fs::path> files(fs::recursive_directory_iterator(folder), {});
    for (const Drawing& drawing : drawings)
        files.erase(FileOf(drawing, folder));
    for (const fs::path& file : files)
        if (file.extension() == ".pixels")
            fs::remove(file);
}

void Bake(const fs::path& artFolder, const fs::path& spriteFolder) {
    const std::vector<Drawing> drawings = ReadDrawings(artFolder);
    BakeOnEveryCore(drawings, spriteFolder);
    RemoveOrphans(drawings, spriteFolder);

    // Last, since the build takes the index for proof that the rest is there.
    std::string index;
    for (const Drawing& drawing : drawings)
        index += drawing.IndexLine();
    WriteFile(spriteFolder / "index.txt", index);
}

} // namespace
} // namespace cog::bake

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: cogfield-bake ART_FOLDER SPRITE_FOLDER\n");
        // Wrong usage exits with 2 and a failed bake with 1, so that a script can tell them apart.
        return 2;
    }
    try {
        cog::bake::Bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "cogfield-bake: {}\n", error.what());
        return 1;
    }
}
