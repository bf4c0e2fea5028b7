#pragma once

#include "kits/cutting/split_mesh_info.h"

namespace cog {

/// The steps that take part of a mesh away.
struct Fun_CatMesh {
    /// Keeps what lies strictly above the plane (`isRestRight`) or below it, and within 1000 of the origin.
    /// Triangles that cross the plane end on it, which leaves an opening.
    static void OneSide_newVertices(SplitMeshInfo& info, KordinataSplit kordinataSplit, float valueSplit,
                                    bool isRestRight);

    /// Keeps the vertices strictly inside a box, and the triangles that have no others.
    static void Diapozon_onlyOldVertices(SplitMeshInfo& info, Vector3 OtDoMin, Vector3 OtDoMax);
    /// The same for an upright square column that reaches `valueSplit` to each side of a point.
    static void PointXZ_onlyOldVertices(SplitMeshInfo& info, Vector3 pointCen, float valueSplit);
};

} // namespace cog
