/*
 * Reads the text index once, on the first `Get`, and keeps each sprite by name with the places of
 * its copies. Those places point at page objects, made when the index first mentions their number,
 * which load nothing until `SendAll` is called. That call reads one file and hands its images to
 * the sink in file order.
 */
#include "engine/graphics/atlas.h"

#include "engine/graphics/atlas_format.h"
#include "engine/runtime/assets.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace cog {
namespace {

/// A page that is read from its file each time it is asked for, so that only the renderer holds its pixels.
class BakedPage final : public TexturePage {
public:
    explicit BakedPage(int number) : number(number) {}

    void SendAll(int pageSide, const Sink& sink) override {
        const std::string name = fmt::format("atlas/{}/{}.pixels", pageSide, number);
        const std::vector<std::uint32_t> file = ReadWords(name);
        std::vector<std::uint32_t> pixels;
        for (std::span words(file); !words.empty();) {
            if (!StartsWithPlace(words, pageSide))
                throw std::runtime_error(fmt::format("the asset {} is damaged", name));
            const Vector2Int at(words[0], words[1]);
            const Vector2Int size(words[2], words[3]);
            pixels.resize(size.x * size.y);
            words = atlas::Expand(words.subspan(4), pixels);
            sink({at, size, pixels});
        }
    }

private:
    static std::vector<std::uint32_t> ReadWords(const std::string& name) {
        const std::string bytes = ReadAsset(name);
        std::vector<std::uint32_t> words(bytes.size() / sizeof(std::uint32_t));
        // Copied into real words rather than read in place, so alignment holds. Bytes short of a
        // whole word at the end are dropped: 10 bytes give 2 words.
        std::copy_n(bytes.data(), std::span(words).size_bytes(), reinterpret_cast<char*>(words.data()));
        return words;
    }

    static bool StartsWithPlace(std::span<const std::uint32_t> words, std::uint64_t side) {
        // Summed in 64 bits, so that an x of 4294967295 and a width of 2 cannot wrap round to 1
        // and pass. More than four words means that some pixel data follows the place.
        return words.size() > 4 && std::uint64_t{words[0]} + words[2] <= side &&
               std::uint64_t{words[1]} + words[3] <= side;
    }

    int number;
};

} // namespace

const Atlas& Atlas::Get() {
    static const Atlas atlas;
    return atlas;
}

const AtlasEntry* Atlas::Find(std::string_view name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

Atlas::Atlas() {
    std::istringstream index(ReadAsset("atlas/index.txt"));
    for (std::string line; std::getline(index, line);)
        ReadEntry(line);
}

void Atlas::ReadEntry(const std::string& line) {
    std::istringstream fields(line);
    AtlasEntry entry;
    fields >> entry.name >> entry.size.x >> entry.size.y >> entry.pivot.x >> entry.pivot.y;
    fields >> entry.borders.left >> entry.borders.top >> entry.borders.right >> entry.borders.bottom;

    constexpr float side = atlas::fullSide;
    int page = 0;
    // Ends at the first copy that cannot be read whole. Places are in pixels of the largest page,
    // so at 2048 an x of 512 becomes 0.25, which holds at every page size.
    for (Vector2 at, size; fields >> page >> at.x >> at.y >> size.x >> size.y;)
        entry.copies.push_back({&Page(page), {at / side, (at + size) / side}});
    if (entry.copies.empty())
        throw std::runtime_error("the asset atlas/index.txt is damaged");
    entries.emplace(entry.name, entry);
}

TexturePage& Atlas::Page(int number) {
    // The regions keep pointers to pages, which stay put on the heap as the map grows.
    std::unique_ptr<TexturePage>& page = pages[number];
    if (!page)
        page = std::make_unique<BakedPage>(number);
    return *page;
}

} // namespace cog
