/*
 * Builds the mesh of one piece from a set of selected source vertices. CreatMesh has KeepTouching
 * gather the triangles that touch the selection, which also gives their outside corners piece
 * indices after the selected ones. Pulls then moves those outside corners towards inside ones, and
 * an optional back wall is made from copies of the resulting vertices. All submeshes share one
 * index map, so the inside count is fixed before the first of them and the front count is read
 * after the last.
 */
#include "kits/fracture/piece_mesh.h"

#include "foundation/helpers/rand.h"

#include <ranges>

namespace cog {
namespace {

/// What a piece keeps of one submesh, in the piece's indices. Corners are listed in their triangle's order.
struct KeptTriangles {
    /// A triangle with one corner outside the selection.
    struct Base {
        int p, q, outside;
    };
    /// A triangle with two corners outside.
    struct Tip {
        int inside, a, b;
    };

    std::vector<int> indices;
    std::vector<Base> bases;
    std::vector<Tip> tips;
};

/// Which outside vertex is pulled towards which inside one. The first target that a vertex gets stays.
class Pulls {
public:
    void AssignTips(const KeptTriangles& kept) {
        for (const KeptTriangles::Tip& tip : kept.tips)
            CatTreugolnik(tip, kept.bases);
    }

    void AssignBases(const KeptTriangles& kept) {
        // Takes effect only where no tip has already given this corner a target.
        for (const KeptTriangles::Base& base : kept.bases)
            CatTreugolnik2(base.outside, base.q);
    }

    void Apply(std::vector<Vector3>& vertices, Razrezaem rule) const {
        if (rule != Razrezaem::rovno_5 && rule != Razrezaem::random_3_7)
            return;
        // Each outside vertex is listed once and moves once, so triangles that share it stay
        // joined. The targets are inside vertices, which do not move, so the order is free.
        // Halfway from x = 10 towards x = 4 gives 7.
        for (std::size_t i = 0; i < newVerticesOutToIn1.size(); ++i) {
            const float share = rule == Razrezaem::rovno_5 ? 0.5f : Rand::Float(0.3f, 0.7f);
            Vector3& vertex = vertices[newVerticesOutToIn1[i]];
            vertex += (vertices[newVerticesOutToIn2[i]] - vertex) * share;
        }
    }

private:
    /// A tip and a base that share an edge are mostly the halves of a quad, whose outer corners then move
    /// along its sides and not along its diagonal.
    void CatTreugolnik(const KeptTriangles::Tip& tip, std::span<const KeptTriangles::Base> bases) {
        const auto neighbour = std::ranges::find_if(bases, [&](const KeptTriangles::Base& base) {
            return (tip.a == base.outside || tip.b == base.outside) &&
                   (tip.inside == base.p || tip.inside == base.q);
        });
        if (neighbour == bases.end()) {
            CatTreugolnik2(tip.a, tip.inside);
            CatTreugolnik2(tip.b, tip.inside);
            return;
        }
        // For a tip with inside 0, a 5, b 6 and a base with p 0, q 1, outside 6, corner 5 goes
        // towards 0 and corner 6 towards 1. Pulling 6 towards 0 would follow the diagonal.
        CatTreugolnik2(tip.a == neighbour->outside ? tip.b : tip.a, tip.inside);
        CatTreugolnik2(neighbour->outside, tip.inside == neighbour->p ? neighbour->q : neighbour->p);
    }

    void CatTreugolnik2(int outside, int inside) {
        if (std::ranges::find(newVerticesOutToIn1, outside) != newVerticesOutToIn1.end())
            return;
        newVerticesOutToIn1.push_back(outside);
        newVerticesOutToIn2.push_back(inside);
    }

    std::vector<int> newVerticesOutToIn1;
    std::vector<int> newVerticesOutToIn2;
};

/// The selection numbers the `insideCount` selected vertices first, so a piece index tells inside from
/// outside.
KeptTriangles KeepTouching(std::span<const int> triangles, VertexSelection& selection, int insideCount) {
    const auto isInside = [&](int source) {
        // Being in the map is not enough, since outside corners of earlier triangles are in it
        // too; their indices start at insideCount.
        const auto found = selection.find(source);
        return found != selection.end() && found->second < insideCount;
    };
    KeptTriangles kept;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const std::span<const int> corners = triangles.subspan(first, 3);
        // A triangle that crosses the box without a corner in the selection is dropped.
        if (std::ranges::none_of(corners, isInside))
            continue;
        std::vector<int> in;
        std::vector<int> out;
        for (const int source : corners) {
            // A new corner gets the next free index and a known one keeps its own: with 4 vertices
            // selected, the first outside corner becomes 4, the next 5.
            const int index = selection.try_emplace(source, static_cast<int>(selection.size())).first->second;
            kept.indices.push_back(index);
            (index < insideCount ? in : out).push_back(index);
        }
        if (out.size() == 1)
            kept.bases.push_back({in[0], in[1], out[0]});
        if (out.size() == 2)
            kept.tips.push_back({in[0], out[0], out[1]});
    }
    return kept;
}

void PullEdgeInward(std::vector<Vector3>& vertices, std::span<const KeptTriangles> subMeshes,
                    Razrezaem rule) {
    // Tips of every submesh go before any base, because the first target stays and the tips know
    // the sides of their quads.
    Pulls pulls;
    for (const KeptTriangles& kept : subMeshes)
        pulls.AssignTips(kept);
    for (const KeptTriangles& kept : subMeshes)
        pulls.AssignBases(kept);
    pulls.Apply(vertices, rule);
}

/// The copy of vertex k is k + `back`.
std::vector<int> WithBackWall(const KeptTriangles& kept, TypeBackWall wall, int back) {
    // Reading the front list backwards flips each winding: with back = 10, triangle 0, 1, 2 adds
    // 12, 11, 10. A fat wall also joins the edge between a tip's two outside corners to its copy,
    // by two triangles in each winding.
    std::vector<int> indices = kept.indices;
    if (wall != TypeBackWall::not_)
        for (const int index : kept.indices | std::views::reverse)
            indices.push_back(index + back);
    // Both windings, since nothing says which way a cut edge faces.
    if (wall == TypeBackWall::fat)
        for (const auto [inside, a, b] : kept.tips)
            indices.insert(indices.end(),
                           {a, b, a + back, b, b + back, a + back, b, a, a + back, b + back, b, a + back});
    return indices;
}

void AddBackVertices(ParamMeshBreakOb& piece, float inset) {
    // The count is fixed beforehand because the loop grows the list. Copy k lands at count + k,
    // the offset that WithBackWall relies on.
    for (std::size_t k = 0, count = piece.newVertices.size(); k < count; ++k) {
        Vector3 copy = piece.newVertices[k];
        // Each coordinate moves towards zero by the inset, so with 0.2 the point (1, -1, 0)
        // becomes (0.8, -0.8, -0.2). Inward is thus measured from the source mesh's origin, and
        // this has to happen before Recentre shifts the piece.
        for (int axis = 0; axis < 3; ++axis)
            copy[axis] += copy[axis] < 0 ? inset : -inset;
        piece.newVertices.push_back(copy);
        piece.newUV1.push_back(piece.newUV1[k]);
    }
}

void Recentre(ParamMeshBreakOb& piece) {
    const Bounds bounds = Bounds::Of(piece.newVertices);
    // Vertices from x = 2 to x = 6 give an offset of 4 and end up between -2 and 2.
    piece.offsetCenter = (bounds.min + bounds.max) / 2.0f;
    for (Vector3& vertex : piece.newVertices)
        vertex -= piece.offsetCenter;
}

std::array<Vector3, 6> ExtremesOf(std::span<const Vector3> vertices) {
    std::array<Vector3, 6> extremes{};
    for (int axis = 0; axis < 3 && !vertices.empty(); ++axis) {
        const auto coordinate = [axis](const Vector3& vertex) { return vertex[axis]; };
        // One vertex may fill several places, as the corner of a box does.
        extremes[axis] = *std::ranges::min_element(vertices, {}, coordinate);
        extremes[axis + 3] = *std::ranges::max_element(vertices, {}, coordinate);
    }
    return extremes;
}

} // namespace

VertexSelection Get_VerticesOldNew(std::span<const Vector3> vertices, Vector3 min, Vector3 max) {
    const Bounds box{min, max};
    VertexSelection selection;
    for (int index = 0; index < std::ssize(vertices); ++index)
        if (box.Contains(vertices[index]))
            selection.emplace(index, static_cast<int>(selection.size()));
    return selection;
}

VertexSelection Get_VerticesOldNew(std::span<const Vector3> vertices, Vector3 min, Vector3 max,
                                   std::vector<int>& selected) {
    VertexSelection selection = Get_VerticesOldNew(vertices, min, max);
    // Copied now, while the map holds only vertices in the box; CreatMesh later adds outside
    // corners to it.
    std::ranges::copy(selection | std::views::keys, std::back_inserter(selected));
    return selection;
}

ParamMeshBreakOb CreatMesh(const Mesh& OldMesh, VertexSelection& VerticesOldNew, Razrezaem razrezaem,
                           TypeBackWall typeBackWall, bool isChangeCenter, float widthWall) {
    // The selection's indices must run from 0 without gaps, since they become positions in the
    // vertex list.
    const int insideCount = static_cast<int>(VerticesOldNew.size());
    std::vector<KeptTriangles> subMeshes;
    for (const SubMesh& range : OldMesh.subMeshes)
        subMeshes.push_back(KeepTouching(range.Within(OldMesh.triangles), VerticesOldNew, insideCount));

    const int frontCount = static_cast<int>(VerticesOldNew.size());
    ParamMeshBreakOb piece;
    piece.newVertices.resize(frontCount);
    piece.newUV1.resize(frontCount);
    for (const auto& [source, index] : VerticesOldNew) {
        piece.newVertices[index] = OldMesh.vertices.at(source);
        piece.newUV1[index] = OldMesh.uv.at(source);
    }
    // Done before the back wall is added, so that the copies start from the pulled edge.
    PullEdgeInward(piece.newVertices, subMeshes, razrezaem);

    if (typeBackWall != TypeBackWall::not_)
        AddBackVertices(piece, typeBackWall == TypeBackWall::fat ? widthWall : 0);
    // A submesh that kept no triangle is appended as well, which keeps the numbering of the
    // source.
    for (const KeptTriangles& kept : subMeshes)
        piece.newSubMesh.push_back(
            AppendSubMesh(piece.newTriangles, WithBackWall(kept, typeBackWall, frontCount)));

    if (isChangeCenter)
        Recentre(piece);
    // Taken last, so the points are in the piece's final coordinates and include the back wall.
    piece.verticesForCol = ExtremesOf(piece.newVertices);
    return piece;
}

} // namespace cog
