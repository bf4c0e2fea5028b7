/*
 * Turns a line of points into a strip of quads, one for each step. The pair of edges at a point is
 * shared by the quads on both sides of it, so the band has no gaps at bends. Width, colour and
 * texture go by the distance travelled, not by the number of points.
 */
#include "engine/graphics/ribbon_renderer.h"

#include "engine/graphics/draw_list.h"

namespace cog {

void RibbonRenderer::DrawRibbon(DrawList& list, std::span<const Vector3> points,
                                const WorldView& view) const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    // Covers fewer than two points as well as points that all coincide, and keeps zero out of the
    // division below.
    if (length <= 0)
        return;

    // The band's right and left edge at a point that lies `along` its length.
    const auto edgesAt = [&](std::size_t i, float along) {
        const Vector3 incoming = i > 0 ? Normalized(points[i] - points[i - 1]) : Vector3();
        const Vector3 outgoing = i + 1 < points.size() ? Normalized(points[i + 1] - points[i]) : Vector3();
        const float width = glm::mix(startWidth, endWidth, along);
        // The sum of both directions points midway through a bend; crossing it with the view
        // direction turns the band to the camera.
        const Vector3 toLeft = Normalized(glm::cross(view.forward, incoming + outgoing)) * (width / 2);
        const Color color = startColor + (endColor - startColor) * along;
        return std::pair(QuadCorner{points[i] - toLeft, {along, 0}, color},
                         QuadCorner{points[i] + toLeft, {along, 1}, color});
    };

    list.SetTransform(view.worldToScreen);
    const TextureRegion& region = (sprite ? sprite : Sprite::White()).Region();
    auto from = edgesAt(0, 0);
    float travelled = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        travelled += glm::distance(points[i - 1], points[i]);
        const auto to = edgesAt(i, travelled / length);
        list.AddQuad(region, {from.first, to.first, to.second, from.second}, {.isAdditive = isAdditive});
        from = to;
    }
}

} // namespace cog
