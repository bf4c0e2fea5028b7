#pragma once

// The building blocks of a cut. Each `Get_` clears its outputs first.

#include "kits/cutting/split_mesh_info.h"

namespace cog {

/// Picks vertices.
struct Fun_Vertices {
    /// Keeps, in order, the vertices that lie strictly inside the box.
    static void Get_VerticesOldNew(std::span<const Vector3> verticesOld, Vector3 OtDoMin, Vector3 OtDoMax,
                                   std::vector<int>& list_oldN, std::vector<Vector3>& list_NewV,
                                   KeptVertices& dic_oldN_newN);
};

/// Picks texture coordinates.
struct Fun_UV {
    static void Get_newUV(std::span<const Vector2> uvOld, const KeptVertices& dic_oldN_newN,
                          std::vector<Vector2>& uvNew);
};

/// Sorts triangles by how many of their corners are kept.
struct Fun_Triangles {
    /// Those with all three, in new indices.
    static void Get_Triangles_3points(std::span<const int> trianglesOld, const KeptVertices& dic_oldN_newN,
                                      std::vector<int>& trianglesNew);
    /// Those with one or two, turned as `SplitMeshInfo` keeps them, and their cut edges.
    static void Get_GraniSplit(std::span<const int> trianglesOld, const KeptVertices& dic_oldN_newN,
                               std::vector<CutEdge>& gran_oldN_oldN, std::vector<int>& trianglesOld_1_0_0,
                               std::vector<int>& trianglesOld_1_1_0);
    /// Appends the edge unless the list has it.
    static void GraniSplit_ADD(std::vector<CutEdge>& gran_oldN_oldN, CutEdge edge);
};

/// Calls `visit(a, b, c)` for each triangle of an index list.
template <class Visit>
void ForEachTriangle(std::span<const int> indices, Visit visit) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        visit(indices[i], indices[i + 1], indices[i + 2]);
}

} // namespace cog
