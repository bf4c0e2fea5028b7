/*
 * Lays out a floor as triangles and answers height and normal queries over its patch. A move
 * places the rectangle anew, marks the slots of points that stay, then lays every quad again, with
 * newcomers taking the freed slots; My_Update then writes the result to the mesh. The vectors of
 * vertices, UVs, keys and marks run parallel by slot and must grow together.
 */
#include "kits/floors/floor_patch.h"

#include "foundation/helpers/matt.h"

namespace cog {
namespace {

std::array<Vector2, 4> CornersOf(const Rect& quad) {
    return {quad.min, {quad.min.x, quad.max.y}, quad.max, {quad.max.x, quad.min.y}};
}

Vector2 FindNearestPointOnLine(Vector2 origin, Vector2 end, Vector2 point) {
    const Vector2 unit = Normalized(end - origin);
    // The clamp keeps the result between the two ends. From (0, 0) to (20, 20), the point (10, 0)
    // gives (5, 5).
    return origin + unit * std::clamp(glm::dot(point - origin, unit), 0.0f, glm::distance(origin, end));
}

/// Between two heights, the closer to each the smaller its distance.
float Between(float first, float toFirst, float second, float toSecond) {
    // Heights 0 and 4 at distances 1 and 3 give 0 + 4 * 1/4 = 1.
    return first + (second - first) * std::min(toFirst / (toFirst + toSecond), 1.0f);
}

} // namespace

template <class Visit>
void FloorPatch::ForEachQuad(Visit visit) const {
    const float edge = WIDTH_POl_SEA;
    // The frame goes first: the patch's four corners belong to both, and a new one is laid by the
    // first quad to reach it, so it arrives as a frame point.
    visit(Rect{{-edge, -edge}, {edge, endWave_z1}}, true);
    visit(Rect{{-edge, endWave_z1}, {endWave_x1, endWave_z2}}, true);
    visit(Rect{{endWave_x2, endWave_z1}, {edge, endWave_z2}}, true);
    visit(Rect{{-edge, endWave_z2}, {edge, edge}}, true);
    for (float x = endWave_x1; x < endWave_x2; x += SIZE_WAVE)
        for (float z = endWave_z1; z < endWave_z2; z += SIZE_WAVE)
            visit(Rect{{x, z}, {x + SIZE_WAVE, z + SIZE_WAVE}}, false);
}

void FloorPatch::Raschet_Wave() {
    newVertices.clear();
    newUV.clear();
    posVertices.clear();
    isVerticesSAME.clear();
    PlaceRectangle();
    LayOut(true);
}

bool FloorPatch::MoveTo(float x, float z) {
    // Rounds in whole cells: with a side of 20, x = 47 is 2.35 cells, so the centre goes to 40.
    const Vector2Int centre = Vector2Int(RoundToInt(x / SIZE_WAVE), RoundToInt(z / SIZE_WAVE)) * CellSide();
    if (centre == Vector2Int(CenterWAVE_X, CenterWAVE_Z))
        return false;
    CenterWAVE_X = centre.x;
    CenterWAVE_Z = centre.y;
    Raschet_Wave__Update();
    return true;
}

void FloorPatch::My_Update() {
    _mesh->Rebuild(newVertices, newUV, newTriangles);
}

void FloorPatch::PlaceRectangle() {
    // Ten cells of 20 reach 100 to either side, so a centre at 40 spans -60 to 140. The halving is
    // in whole numbers, hence the even count.
    const int half = COUNT_WIDTH_WAVE / 2 * CellSide();
    endWave_x1 = static_cast<float>(CenterWAVE_X - half);
    endWave_x2 = static_cast<float>(CenterWAVE_X + half);
    endWave_z1 = static_cast<float>(CenterWAVE_Z - half);
    endWave_z2 = static_cast<float>(CenterWAVE_Z + half);
}

void FloorPatch::Raschet_Wave__Update() {
    PlaceRectangle();
    // The points that stay must hold on to their slots before any newcomer looks for one.
    isVerticesSAME.assign(newVertices.size(), false);
    ForEachQuad([this](const Rect& quad, bool) {
        for (const Vector2& corner : CornersOf(quad))
            if (const auto slot = SlotOf(corner))
                isVerticesSAME[*slot] = true;
    });
    LayOut(false);
}

void FloorPatch::LayOut(bool isFirstBuild) {
    newTriangles.clear();
    ForEachQuad([&](const Rect& quad, bool isOfFrame) { Add_Cube(quad, {isOfFrame, isFirstBuild}); });
}

void FloorPatch::Add_Cube(const Rect& quad, Arrival arrival) {
    std::array<int, 4> slots;
    const std::array corners = CornersOf(quad);
    for (std::size_t i = 0; i < corners.size(); ++i)
        slots[i] = Add_Point(corners[i], arrival);
    const auto [a, b, c, d] = slots;
    // Both triangles share the diagonal from the least corner to the greatest. FacetUnder chooses
    // its half by the same diagonal, so the two must change together.
    newTriangles.insert(newTriangles.end(), {a, b, c, a, c, d});
}

int FloorPatch::Add_Point(Vector2 point, Arrival arrival) {
    if (const auto known = SlotOf(point))
        return *known;
    const int slot = ClaimSlot();
    newVertices[slot] = {point.x, 0, point.y};
    // Depends on the place alone, from -1 to 1 across the square, so the texture stays put when
    // the patch moves.
    newUV[slot] = point / WIDTH_POl_SEA;
    posVertices[slot] = point;
    // Comes last because it sets the height in the vertex, which the lines above put at 0.
    OnPointLaid(slot, arrival);
    return slot;
}

int FloorPatch::ClaimSlot() {
    const int count = static_cast<int>(isVerticesSAME.size());
    // In a first build every slot is taken, so this finds none and the vectors grow.
    for (int slot = count - 1; slot >= 0; --slot) {
        if (!isVerticesSAME[slot]) {
            isVerticesSAME[slot] = true;
            return slot;
        }
    }
    newVertices.emplace_back();
    newUV.emplace_back();
    posVertices.emplace_back();
    isVerticesSAME.push_back(true);
    return count;
}

std::optional<int> FloorPatch::SlotOf(Vector2Int key) const {
    const auto found = std::ranges::find(posVertices, key);
    if (found == posVertices.end())
        return std::nullopt;
    return static_cast<int>(found - posVertices.begin());
}

bool FloorPatch::IsOverPatch(Vector3 pos) const {
    return endWave_x1 < pos.x && pos.x < endWave_x2 && endWave_z1 < pos.z && pos.z < endWave_z2;
}

std::optional<FloorPatch::Facet> FloorPatch::FacetUnder(Vector3 pos) const {
    if (!IsOverPatch(pos))
        return std::nullopt;
    const int side = CellSide();
    // Floor, unlike a plain cast, also rounds down below zero: with a side of 20, the point (-5,
    // 12) lies in the cell that starts at (-20, 0). It is then (15, 12) within the cell, and the
    // third corner is the one along x, at (0, 0).
    const Vector2Int origin = Vector2Int(glm::floor(Matt::Vector2_XZ(pos) / SIZE_WAVE)) * side;
    const Vector2 within = Matt::Vector2_XZ(pos) - Vector2(origin);
    const auto nearSlot = SlotOf(origin);
    const auto farSlot = SlotOf(origin + side);
    const auto thirdSlot = SlotOf(origin + (within.x < within.y ? Vector2Int(0, side) : Vector2Int(side, 0)));
    if (!nearSlot || !farSlot || !thirdSlot)
        return std::nullopt;
    return Facet{newVertices[*nearSlot], newVertices[*farSlot], newVertices[*thirdSlot]};
}

float FloorPatch::HeightAt(Vector3 pos) const {
    const auto facet = FacetUnder(pos);
    if (!facet)
        return 0;
    const Vector2 point = Matt::Vector2_XZ(pos);
    const Vector2 start = Matt::Vector2_XZ(facet->nearCorner);
    const Vector2 end = Matt::Vector2_XZ(facet->farCorner);
    // Blends by distance, first between the ends of the diagonal and then from the diagonal to the
    // third corner, so at a corner the result is that corner's own height.
    const float onDiagonal = Between(facet->nearCorner.y, glm::distance(point, start), facet->farCorner.y,
                                     glm::distance(point, end));
    return Between(onDiagonal, glm::distance(point, FindNearestPointOnLine(start, end, point)),
                   facet->third.y, glm::distance(point, Matt::Vector2_XZ(facet->third)));
}

Vector3 FloorPatch::NormalAt(Vector3 pos) const {
    const auto facet = FacetUnder(pos);
    if (!facet)
        return {0, 1, 0};
    const Vector3 normal = glm::cross(facet->third - facet->nearCorner, facet->farCorner - facet->nearCorner);
    // The cross product points up when the third corner lies along z and down when it lies along
    // x, so the sign is evened out here.
    return Normalized(normal.y < 0 ? -normal : normal);
}

} // namespace cog
