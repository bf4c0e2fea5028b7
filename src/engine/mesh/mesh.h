#pragma once

#include "engine/mesh/bounds.h"

#include <vector>

namespace cog {

/// The run of a mesh's indices that one material covers.
struct SubMesh {
    int indexStart = 0;
    int indexCount = 0;

    bool operator==(const SubMesh&) const = default;

    std::span<const int> Within(std::span<const int> triangles) const {
        return triangles.subspan(indexStart, indexCount);
    }
};

/// A surface of triangles. Seen from its front, a triangle's corners go clockwise. A change to the fields
/// shows in the next picture; normals and bounds follow only when recalculated.
struct Mesh {
    std::vector<Vector3> vertices;
    /// One of each for every vertex, or none at all.
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    /// Three indices to a triangle, one submesh after the other.
    std::vector<int> triangles;
    std::vector<SubMesh> subMeshes;
    Bounds bounds;

    /// Empties the mesh, keeping its memory.
    void Clear();
    /// Replaces the whole surface and recalculates normals and bounds. Without `ranges` it is one submesh.
    void Rebuild(std::span<const Vector3> newVertices, std::span<const Vector2> newUv,
                 std::span<const int> newTriangles, std::span<const SubMesh> ranges = {});
    /// Replaces it with one submesh that has neither texture coordinates nor normals, as a collider needs.
    void RebuildBare(std::span<const Vector3> newVertices, std::span<const int> newTriangles);

    /// Gives each vertex the mean normal of the triangles that share its index, weighted by their areas.
    void RecalculateNormals();
    void RecalculateBounds() { bounds = Bounds::Of(vertices); }
};

/// Appends `indices` to `triangles` and says where they went.
SubMesh AppendSubMesh(std::vector<int>& triangles, std::span<const int> indices);

} // namespace cog
