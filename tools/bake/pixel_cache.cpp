/*
 * Stores compressed atlas pixels in files named after a hash of their inputs, so a file that
 * exists is up to date. The constructor deletes what no current drawing accounts for, then has a
 * pool of workers render what is missing. Images can afterwards read any of the given drawings
 * back for any page size without rendering.
 */
#include "pixel_cache.h"

#include "engine/graphics/atlas_format.h"
#include "files.h"
#include "raster.h"

#include <fmt/format.h>

#include <atomic>
#include <future>
#include <set>
#include <sstream>
#include <thread>

// A file holds one drawing for one size of page: for each copy its length in bytes, a space and the bytes.

namespace cog::bake {

namespace fs = std::filesystem;

PixelCache::PixelCache(fs::path cacheFolder, const std::vector<Drawing>& drawings)
    : folder(std::move(cacheFolder)), bakerHash(std::hash<std::string>()(ReadFile("/proc/self/exe"))) {
    RemoveAllBut(drawings);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < drawings.size(); i = next++)
            if (!fs::exists(FileOf(drawings[i], atlas::pageSides.back())))
                Render(drawings[i]);
    };
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, work);
    for (std::future<void>& worker : workers)
        worker.get();
}

std::vector<std::string> PixelCache::Images(const Drawing& drawing, int pageSide) const {
    std::istringstream file(ReadFile(FileOf(drawing, pageSide)));
    std::vector<std::string> images;
    // The images come back in the order of drawing.copies. Skipping exactly one character after
    // the length matters, since the pixel bytes may themselves look like blanks or digits. At the
    // end of the file the next length fails to parse and the loop stops.
    for (std::streamsize length = 0; file >> length;)
        file.ignore().read(images.emplace_back(length, '\0').data(), length);
    return images;
}

fs::path PixelCache::FileOf(const Drawing& drawing, int pageSide) const {
    // A change to the name, the SVG or the baker gives another file name. With the name included,
    // two drawings of identical content do not share a file that two workers might write at once.
    const std::size_t hash = std::hash<std::string>()(drawing.name + drawing.svg) ^ bakerHash;
    return folder / fmt::format("{:016x}-{}", hash, pageSide);
}

void PixelCache::Render(const Drawing& drawing) const {
    const Raster original = Raster::Render(drawing);
    for (const int side : atlas::pageSides) {
        std::string file;
        for (const Copy& copy : drawing.copies) {
            const Raster image = original.Shrunk(Scaled(copy.width, side), Scaled(copy.height, side));
            std::vector<std::uint32_t> words;
            atlas::Compress(image.Padded(Scaled(margin, side)).pixels, words);
            file.append(std::to_string(BytesOf(words).size())).append(" ").append(BytesOf(words));
        }
        WriteFile(FileOf(drawing, side), file);
    }
}

void PixelCache::RemoveAllBut(const std::vector<Drawing>& drawings) const {
    fs::create_directories(folder);
    // The set starts with everything in the folder, so drafts left by an interrupted build go too.
    std::set<fs::path> stale(fs::directory_iterator(folder), fs::directory_iterator{});
    for (const Drawing& drawing : drawings)
        for (const int side : atlas::pageSides)
            stale.erase(FileOf(drawing, side));
    for (const fs::path& file : stale)
        fs::remove(file);
}

int Scaled(int length, int pageSide) {
    // Multiplying first keeps the precision: on a page half the full side, 100 becomes 50. Any
    // remainder is dropped.
    return length * pageSide / atlas::fullSide;
}

} // namespace cog::bake
