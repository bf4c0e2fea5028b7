#include "engine/mesh/primitives.h"

#include <numbers>

namespace cog::primitives {
namespace {

/// Adds a grid of quads whose points `place` finds from their texture coordinates. It faces the side from
/// which u runs right and v up.
template <class Place>
void AddGrid(Mesh& mesh, int columns, int rows, Place place) {
    const int first = static_cast<int>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vector2 uv = Vector2(column, row) / Vector2(columns, rows);
            mesh.vertices.push_back(place(uv));
            mesh.uv.push_back(uv);
            if (row == rows || column == columns)
                continue;
            const int here = first + row * (columns + 1) + column;
            const int above = here + columns + 1;
            mesh.triangles.insert(mesh.triangles.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
}

void AddFace(Mesh& mesh, Vector3 centre, Vector3 right, Vector3 up, int cells) {
    AddGrid(mesh, cells, cells,
            [&](Vector2 uv) { return centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f); });
}

Mesh Finished(const Mesh& draft) {
    Mesh mesh;
    mesh.Rebuild(draft.vertices, draft.uv, draft.triangles);
    return mesh;
}

} // namespace

Mesh Sheet(Vector2 size, int cells) {
    Mesh draft;
    AddFace(draft, {}, {size.x, 0, 0}, {0, 0, size.y}, cells);
    return Finished(draft);
}

Mesh Box(Vector3 size, int cells) {
    const Vector3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
    Mesh draft;
    for (const float side : {-1.0f, 1.0f}) {
        AddFace(draft, x * side * 0.5f, z * side, y, cells);
        AddFace(draft, y * side * 0.5f, x * side, z, cells);
        AddFace(draft, z * side * 0.5f, x * -side, y, cells);
    }
    return Finished(draft);
}

Mesh Sphere(float radius, int rings) {
    Mesh draft;
    AddGrid(draft, 2 * rings, rings, [&](Vector2 uv) {
        // The seam and the poles must come out exactly alike each time, or the surface is not closed.
        const float around = uv.x < 1 ? 2 * std::numbers::pi_v<float> * uv.x : 0;
        const float rise = std::numbers::pi_v<float> * uv.y;
        const float reach = uv.y < 1 ? std::sin(rise) : 0;
        return radius * Vector3(reach * std::cos(around), -std::cos(rise), reach * std::sin(around));
    });
    Mesh mesh = Finished(draft);
    std::ranges::transform(mesh.vertices, mesh.normals.begin(), Normalized<3>);
    return mesh;
}

} // namespace cog::primitives
