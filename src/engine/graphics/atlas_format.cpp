/*
 * Packs pixels into runs of one colour and stretches copied as they are, and unpacks them again.
 * The packed words hold no total length: `Expand` stops once the pixels it was given are full and
 * returns what follows, so the caller must know each image's size.
 */
#include "engine/graphics/atlas_format.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

// Each stretch starts with its length times two, plus one if a single pixel follows that is to be repeated.

namespace cog::atlas {

void Compress(std::span<const std::uint32_t> pixels, std::vector<std::uint32_t>& words) {
    constexpr int shortestRun = 4;
    const auto flush = [&](auto from, auto to) {
        if (from == to)
            return;
        words.push_back(static_cast<std::uint32_t>(to - from) * 2);
        words.insert(words.end(), from, to);
    };

    auto pending = pixels.begin();
    for (auto start = pixels.begin(); start != pixels.end();) {
        const auto end =
            std::find_if(start, pixels.end(), [&](std::uint32_t pixel) { return pixel != *start; });
        if (end - start >= shortestRun) {
            flush(pending, start);
            // Five equal pixels become the two words 11 and the pixel; three differing ones become
            // 6 and the three pixels.
            words.insert(words.end(), {static_cast<std::uint32_t>(end - start) * 2 + 1, *start});
            pending = end;
        }
        start = end;
    }
    flush(pending, pixels.end());
}

std::span<const std::uint32_t> Expand(std::span<const std::uint32_t> words, std::span<std::uint32_t> pixels) {
    while (!pixels.empty()) {
        const std::size_t length = words.empty() ? 0 : words[0] / 2;
        const bool isRun = length > 0 && words[0] % 2 == 1;
        const std::size_t used = 1 + (isRun ? 1 : length);
        // Checked before anything is written or skipped. A length of zero would otherwise loop for
        // ever, and words that run out count as zero.
        if (length == 0 || length > pixels.size() || used > words.size())
            throw std::runtime_error("an atlas page is damaged");
        if (isRun)
            std::fill_n(pixels.data(), length, words[1]);
        else
            std::memcpy(pixels.data(), &words[1], length * sizeof(std::uint32_t));
        words = words.subspan(used);
        pixels = pixels.subspan(length);
    }
    return words;
}

} // namespace cog::atlas
