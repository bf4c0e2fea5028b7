/*
 * Stores images one after another in a stream, each packed by run length, and reads back one of
 * them by its index. `WriteImage` puts the packed length first, so `ReadImage` can jump over the
 * images before the wanted one without unpacking them. It expects the stream to stand before the
 * line of text, which it skips to reach the first image.
 */
#include "engine/graphics/baked_format.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>
#include <vector>

// An image is its length in 32-bit words, then stretches. Each of those starts with its length in pixels
// times two, plus one if a single pixel follows that is to be repeated.

namespace cog::baked {
namespace {

std::vector<std::uint32_t> Compress(std::span<const std::uint32_t> pixels) {
    std::vector<std::uint32_t> words;
    // A run takes two words, and splitting the stretch around it can cost one more. Three equal
    // pixels may thus save nothing, while four take 3 words at worst.
    constexpr int shortestRun = 4;
    const auto flush = [&](auto from, auto to) {
        if (from == to)
            return;
        words.push_back(static_cast<std::uint32_t>(to - from) * 2);
        words.insert(words.end(), from, to);
    };

    // Where the pixels not yet written begin; short runs are left in and go out with the next
    // flush.
    auto pending = pixels.begin();
    for (auto start = pixels.begin(); start != pixels.end();) {
        const auto end =
            std::find_if(start, pixels.end(), [&](std::uint32_t pixel) { return pixel != *start; });
        if (end - start >= shortestRun) {
            flush(pending, start);
            words.insert(words.end(), {static_cast<std::uint32_t>(end - start) * 2 + 1, *start});
            pending = end;
        }
        start = end;
    }
    flush(pending, pixels.end());
    return words;
}

bool Expand(std::span<const std::uint32_t> words, std::span<std::uint32_t> pixels) {
    while (!pixels.empty()) {
        const std::size_t length = words.empty() ? 0 : words[0] / 2;
        const bool isRun = length > 0 && words[0] % 2 == 1;
        const std::size_t used = 1 + (isRun ? 1 : length);
        if (length == 0 || length > pixels.size() || used > words.size())
            return false;
        if (isRun)
            std::fill_n(pixels.data(), length, words[1]);
        else
            std::memcpy(pixels.data(), &words[1], length * sizeof(std::uint32_t));
        words = words.subspan(used);
        pixels = pixels.subspan(length);
    }
    // Words left over mean the image was of another size. The pixels have been filled by then,
    // even when this is false.
    return words.empty();
}

void Write(std::ostream& file, std::span<const std::uint32_t> words) {
    file.write(reinterpret_cast<const char*>(words.data()), words.size_bytes());
}

bool Read(std::istream& file, std::span<std::uint32_t> words) {
    return file.read(reinterpret_cast<char*>(words.data()), words.size_bytes()).good();
}

} // namespace

void WriteImage(std::ostream& file, std::span<const std::uint32_t> pixels) {
    const std::vector<std::uint32_t> words = Compress(pixels);
    Write(file, std::array{static_cast<std::uint32_t>(words.size())});
    Write(file, words);
}

bool ReadImage(std::istream& file, std::size_t index, std::span<std::uint32_t> pixels) {
    file.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    std::uint32_t length = 0;
    // Reads a length before counting down, so for index 2 it skips two images and leaves the
    // third's length. A seek past the end shows up as a failed read.
    while (Read(file, {&length, 1}) && index-- > 0)
        file.seekg(length * sizeof(std::uint32_t), std::ios::cur);
    // Coding adds a word at most.
    if (!file || length > pixels.size() + 1)
        return false;
    std::vector<std::uint32_t> words(length);
    return Read(file, words) && Expand(words, pixels);
}

} // namespace cog::baked
