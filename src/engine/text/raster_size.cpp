/*
 * Picks a glyph size from the size shown now and in the frame before.
 */
#include "engine/text/raster_size.h"

#include <algorithm>
#include <cmath>

namespace cog {
namespace {

constexpr float smallestEm = 4;
constexpr float largestEm = 192;

} // namespace

void RasterSize::Update(float shownEm, std::int64_t frame) {
    const bool isChanging = frame == lastFrame + 1 && std::abs(shownEm - lastShownEm) > 1e-3f * shownEm;
    lastShownEm = shownEm;
    lastFrame = frame;
    isExact = !isChanging && shownEm >= smallestEm && shownEm <= largestEm;
    // Exact sizes go to the nearest half pixel. Otherwise a power of two is kept for a while: 100
    // gives 128, which stays from 70.4 up to 160.
    if (isExact)
        em = std::round(shownEm * 2) / 2;
    else if (shownEm < 0.55f * em || shownEm > 1.25f * em)
        em = std::clamp(std::exp2(std::ceil(std::log2(shownEm / 1.15f))), smallestEm, largestEm);
}

} // namespace cog
