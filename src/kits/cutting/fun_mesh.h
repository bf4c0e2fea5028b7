#pragma once

#include "kits/cutting/split_mesh_info.h"

namespace cog {

/// The steps before and after a cut: reading a mesh, treating the opening, and writing the result.
struct Fun_Mesh {
    /// The mesh needs a texture coordinate for each vertex.
    static SplitMeshInfo Write_SplitMeshInfo(const Mesh& from_Mesh);

    /// Closes the opening with a fan about its middle, as a new last submesh with a flat texture.
    static void Fill_hole(SplitMeshInfo& info, KordinataSplit kordinataSplit);
    /// Moves the rim of the opening onto a plane.
    static void Crush_hole(SplitMeshInfo& info, KordinataSplit kordinataSplit, float valueSplit);
    /// Makes the triangles along the cut a new last submesh, textured as a cap would be.
    static void CreatNewSub_from_CrushHole(SplitMeshInfo& info, KordinataSplit kordinataSplit);
    /// Stretches the mesh along an axis, from the origin.
    static void IncreaseCoordinate(SplitMeshInfo& info, KordinataSplit kordinataSplit, float multiplication);

    static void Creat_mesh(const SplitMeshInfo& info, Mesh& To_mesh) {
        To_mesh.Rebuild(info.vertices, info.uv, info.triangles, info.subMesh);
    }
};

/// Writes no more of a record than a collider needs.
struct Fun_Collider {
    static void Creat_meshCollider_light(const SplitMeshInfo& info, Mesh& To_mesh) {
        To_mesh.RebuildBare(info.vertices, info.triangles);
    }
};

} // namespace cog
