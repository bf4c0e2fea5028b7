#pragma once

#include "engine/mesh/mesh.h"

#include <map>

namespace cog {

/// The axis across which a plane cuts.
enum class KordinataSplit { XXX = 0, YYY = 1, ZZZ = 2 };

/// The index of that coordinate in a vector.
constexpr int AxisOf(KordinataSplit kordinataSplit) {
    return static_cast<int>(kordinataSplit);
}

/// An edge that a cut crosses: its kept end and its dropped one, by their indices before the cut.
using CutEdge = std::pair<int, int>;
/// From the old indices of the vertices that are kept to their new ones.
using KeptVertices = std::map<int, int>;

/// A mesh on its way through the cutting steps, in its own coordinates.
struct SplitMeshInfo {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector2> uv;
    std::vector<SubMesh> subMesh;

    // The opening, from a cut until it is capped.

    /// The rim: for each cut edge, the index of its new vertex on the plane.
    std::map<CutEdge, int> HOLE_dic_granOld_newN;
    /// In old indices, the crossing triangles with one kept corner, which comes first, and those with two,
    /// whose dropped corner comes last.
    std::vector<int> HOLE_trianglesOld_1_0_0;
    std::vector<int> HOLE_trianglesOld_1_1_0;

    /// By submesh, the triangles that were kept whole, and the band of those that the cut rebuilt.
    std::vector<std::vector<int>> SUB_trianglesNew;
    std::vector<std::vector<int>> SUB_trianglesNew2;
};

} // namespace cog
