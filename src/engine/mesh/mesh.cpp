/*
 * Replaces a mesh's surface and derives its normals, bounds and submesh ranges. Both `Clear` and
 * `Rebuild` go through `RebuildBare`, which resets every field, and `Rebuild` then adds what a
 * bare mesh lacks.
 */
#include "engine/mesh/mesh.h"

namespace cog {

void Mesh::Clear() {
    RebuildBare({}, {});
}

void Mesh::Rebuild(std::span<const Vector3> newVertices, std::span<const Vector2> newUv,
                   std::span<const int> newTriangles, std::span<const SubMesh> ranges) {
    // Has to come first, since it clears `uv` and sets the single submesh that `ranges` may
    // replace.
    RebuildBare(newVertices, newTriangles);
    uv.assign(newUv.begin(), newUv.end());
    if (!ranges.empty())
        subMeshes.assign(ranges.begin(), ranges.end());
    RecalculateNormals();
}

// The spans must not point into this mesh's own vectors, which are overwritten while the spans are
// still being read.
void Mesh::RebuildBare(std::span<const Vector3> newVertices, std::span<const int> newTriangles) {
    vertices.assign(newVertices.begin(), newVertices.end());
    uv.clear();
    normals.clear();
    triangles.clear();
    subMeshes.assign(1, AppendSubMesh(triangles, newTriangles));
    RecalculateBounds();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 a = vertices.at(triangles[i]);
        // The cross product is twice as long as the triangle's area, so plain addition weights the
        // sum by area.
        const Vector3 area = glm::cross(vertices.at(triangles[i + 1]) - a, vertices.at(triangles[i + 2]) - a);
        for (std::size_t corner = i; corner < i + 3; ++corner)
            normals[triangles[corner]] += area;
    }
    // Not `Normalized`, to which the area of a small triangle is too short to have a direction.
    for (Vector3& normal : normals)
        if (const float length = glm::length(normal); length > 0)
            normal /= length;
}

SubMesh AppendSubMesh(std::vector<int>& triangles, std::span<const int> indices) {
    // Measured before the insertion: three indices added to six give {6, 3}.
    const SubMesh range{static_cast<int>(triangles.size()), static_cast<int>(indices.size())};
    triangles.insert(triangles.end(), indices.begin(), indices.end());
    return range;
}

} // namespace cog
