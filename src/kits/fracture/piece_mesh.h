#pragma once

#include "engine/mesh/mesh.h"
#include "kits/fracture/break_ob_target.h"

#include <array>
#include <map>

namespace cog {

/// How far a corner outside the selection is pulled towards one inside: halfway, or by 0.3 to 0.7.
enum class Razrezaem { rovno_5 = 0, random_3_7 = 1 };

/// The mesh of one piece of a broken object.
struct ParamMeshBreakOb {
    std::vector<Vector3> newVertices;
    std::vector<int> newTriangles;
    /// One for each submesh of the source.
    std::vector<SubMesh> newSubMesh;
    /// The vertices of least x, y and z, then those of greatest x, y and z.
    std::array<Vector3, 6> verticesForCol;
    /// Where the piece's origin lies in the source mesh.
    Vector3 offsetCenter;
    std::vector<Vector2> newUV1;

    void WriteTo(Mesh& mesh) const { mesh.Rebuild(newVertices, newUV1, newTriangles, newSubMesh); }
};

/// From the indices of a source mesh's vertices to those they have in a piece.
using VertexSelection = std::map<int, int>;

/// Selects the vertices in a box, faces included, and numbers them in order.
VertexSelection Get_VerticesOldNew(std::span<const Vector3> vertices, Vector3 min, Vector3 max);
/// Also appends their source indices to `selected`.
VertexSelection Get_VerticesOldNew(std::span<const Vector3> vertices, Vector3 min, Vector3 max,
                                   std::vector<int>& selected);

/// Builds a piece of every triangle that touches the selection. Their corners outside it are added to
/// `VerticesOldNew` and pulled inward, which leaves a ragged edge. The source needs a UV for each vertex.
ParamMeshBreakOb CreatMesh(const Mesh& OldMesh, VertexSelection& VerticesOldNew, Razrezaem razrezaem,
                           TypeBackWall typeBackWall, bool isChangeCenter, float widthWall);

} // namespace cog
