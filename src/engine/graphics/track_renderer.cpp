/*
 * Lays repeats of a sprite along a path. Positions along the belt are counted in repeats and run
 * on from step to step, so the pattern is unbroken at the points; each step is then cut into quads
 * that stay within one repeat.
 */
#include "engine/graphics/track_renderer.h"

#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

namespace cog {

void TrackRenderer::Draw(DrawList& list, const WorldView&) {
    if (!sprite || path.size() < 2)
        return;
    const float beltWidth = width > 0 ? width : sprite.WorldSize().x;
    const float repeatLength = RepeatLength(beltWidth);
    // Written this way round, it also turns away a length that is not a number.
    if (!(repeatLength > 0))
        return;
    const TextureRegion& region = list.RegionFor(sprite, beltWidth / sprite.Size().x);

    // An atlas cannot wrap, so each step is split wherever a repeat ends. `from` and `to` count repeats.
    float from = glm::fract(textureOffset);
    for (std::size_t step = 0; step < StepCount(); ++step) {
        const float to = from + StepLength(step) / repeatLength;
        const Vector2 firstLeft = LeftAt(step);
        const Vector2 lastLeft = LeftAt(step + 1);
        // Going from 0.7 to 2.2 gives 0.7 to 1, 1 to 2 and 2 to 2.2. A step of no length gives
        // nothing, which keeps zero out of the division in corner.
        for (float repeat = std::floor(from); repeat < to && from < to; ++repeat) {
            const auto corner = [&](float at, float across) {
                const float t = (at - from) / (to - from);
                const Vector2 offset = glm::mix(firstLeft, lastLeft, t) * beltWidth * (0.5f - across);
                return QuadCorner{{glm::mix(Point(step), Point(step + 1), t) + offset, 0},
                                  {across, at - repeat}};
            };
            const float start = std::max(from, repeat);
            const float end = std::min(to, repeat + 1);
            list.AddQuad(region, {corner(start, 0), corner(end, 0), corner(end, 1), corner(start, 1)},
                         {color});
        }
        from = to;
    }
}

Vector2 TrackRenderer::LeftAt(std::size_t index) const {
    const Vector2 here = Point(index);
    // Adding the size before taking one away keeps the unsigned index from going below 0.
    const Vector2 before = isLoop || index > 0 ? Point(index + path.size() - 1) : here;
    const Vector2 after = isLoop || index + 1 < path.size() ? Point(index + 1) : here;
    // Both directions are made unit vectors first, so that a long step does not outweigh a short
    // one.
    const Vector2 heading = Normalized(Normalized(here - before) + Normalized(after - here));
    return {-heading.y, heading.x};
}

float TrackRenderer::RepeatLength(float beltWidth) const {
    const float natural = beltWidth * sprite.Size().y / sprite.Size().x;
    if (!isLoop)
        return natural;
    float length = 0;
    for (std::size_t step = 0; step < StepCount(); ++step)
        length += StepLength(step);
    // A loop 10 long with repeats of 3 takes three of them, each 3.33 long; a short loop still
    // gets one.
    return length / std::max(1.0f, std::round(length / natural));
}

} // namespace cog
