/*
 * Turns a mesh into a record for cutting and treats the opening that a cut leaves. `Fill_hole`
 * closes it with a cap, while `Crush_hole` followed by `CreatNewSub_from_CrushHole` flattens the
 * rim and gives the cut band its own submesh. Both ways rely on the rim and triangle lists that
 * the last cut left in the record, and both append copied vertices, so earlier indices stay valid.
 */
#include "kits/cutting/fun_mesh.h"

#include "foundation/helpers/matt.h"
#include "kits/cutting/mesh_filters.h"

#include <ranges>

namespace cog {
namespace {

Bounds BoundsOf(const SplitMeshInfo& info, std::span<const int> indices) {
    std::vector<Vector3> points;
    for (const int index : indices)
        points.push_back(info.vertices[index]);
    return Bounds::Of(points);
}

// The position comes by value because `AddFlatCopies` passes an element of the very vector that
// grows here. Vertices and texture coordinates must grow together to stay parallel.
int AddVertex(SplitMeshInfo& info, Vector3 position, Vector2 uv) {
    info.vertices.push_back(position);
    info.uv.push_back(uv);
    return static_cast<int>(info.vertices.size()) - 1;
}

/// Where a point lies within a box that is seen along the axis, from 0 to 1.
Vector2 FlatUv(Vector3 point, const Bounds& box, KordinataSplit along) {
    const auto share = [&](int axis) {
        return Matt::Get_Y2(box.min[axis], point[axis], box.max[axis], 0, 1);
    };
    // The cut axis is left out, since a rim on the plane has no extent along it: XXX gives (y, z),
    // YYY gives (x, z) and ZZZ gives (x, y).
    return {share(along == KordinataSplit::XXX ? 1 : 0), share(along == KordinataSplit::ZZZ ? 1 : 2)};
}

/// Copies each of these vertices once, with a flat texture across them all, and says where the copies are.
std::map<int, int> AddFlatCopies(SplitMeshInfo& info, std::span<const int> indices, KordinataSplit along) {
    // Copies are needed because a vertex has one texture coordinate, and the originals still serve
    // the outer surface.
    const Bounds box = BoundsOf(info, indices);
    std::map<int, int> copies;
    for (const int index : indices)
        if (!copies.contains(index))
            copies[index] = AddVertex(info, info.vertices[index], FlatUv(info.vertices[index], box, along));
    return copies;
}

} // namespace

SplitMeshInfo Fun_Mesh::Write_SplitMeshInfo(const Mesh& from_Mesh) {
    return {from_Mesh.vertices, from_Mesh.triangles, from_Mesh.uv, from_Mesh.subMeshes};
}

void Fun_Mesh::Fill_hole(SplitMeshInfo& info, KordinataSplit kordinataSplit) {
    std::vector<int> rim;
    std::ranges::copy(info.HOLE_dic_granOld_newN | std::views::values, std::back_inserter(rim));
    std::ranges::sort(rim);
    // The middle of the rim's box, not the average of its points, so it matches the middle of the
    // flat texture.
    const int centre = AddVertex(info, BoundsOf(info, rim).Centre(), {0.5f, 0.5f});
    const std::map<int, int> copies = AddFlatCopies(info, rim, kordinataSplit);

    // Each triangle runs along the rim against the one that it adjoins, and so faces outward as that does.
    const auto cap = [&](int from, int to) { return copies.at(info.HOLE_dic_granOld_newN.at({from, to})); };
    std::vector<int> fan;
    ForEachTriangle(info.HOLE_trianglesOld_1_0_0,
                    [&](int k, int d1, int d2) { fan.insert(fan.end(), {cap(k, d1), centre, cap(k, d2)}); });
    ForEachTriangle(info.HOLE_trianglesOld_1_1_0,
                    [&](int k1, int k2, int d) { fan.insert(fan.end(), {cap(k2, d), centre, cap(k1, d)}); });
    info.subMesh.push_back(AppendSubMesh(info.triangles, fan));

    // The lists use indices from before the cut and describe an opening that is now closed.
    info.HOLE_dic_granOld_newN.clear();
    info.HOLE_trianglesOld_1_0_0.clear();
    info.HOLE_trianglesOld_1_1_0.clear();
}

// Also brings in rim vertices that the cut left off the plane because both ends of their edge lay
// on one side of it.
void Fun_Mesh::Crush_hole(SplitMeshInfo& info, KordinataSplit kordinataSplit, float valueSplit) {
    for (const int index : info.HOLE_dic_granOld_newN | std::views::values)
        info.vertices[index][AxisOf(kordinataSplit)] = valueSplit;
}

void Fun_Mesh::CreatNewSub_from_CrushHole(SplitMeshInfo& info, KordinataSplit kordinataSplit) {
    std::vector<int> band;
    // The triangles are rebuilt from the per-submesh lists. Two submeshes with 30 + 6 and 12 + 3
    // indices become three with 30, 12 and 9.
    info.triangles.clear();
    for (std::size_t s = 0; s < info.subMesh.size(); ++s) {
        info.subMesh[s] = AppendSubMesh(info.triangles, info.SUB_trianglesNew.at(s));
        std::ranges::copy(info.SUB_trianglesNew2.at(s), std::back_inserter(band));
    }
    const std::map<int, int> copies = AddFlatCopies(info, band, kordinataSplit);
    for (int& index : band)
        index = copies.at(index);
    info.subMesh.push_back(AppendSubMesh(info.triangles, band));
}

void Fun_Mesh::IncreaseCoordinate(SplitMeshInfo& info, KordinataSplit kordinataSplit, float multiplication) {
    for (Vector3& vertex : info.vertices)
        vertex[AxisOf(kordinataSplit)] *= multiplication;
}

} // namespace cog
