/*
 * Cuts a mesh record by a box and puts the reduced record in its place. A `Trimming` first picks
 * the vertices and whole triangles inside the box and renumbers them. For a plane cut, `AddBands`
 * then rebuilds the crossing triangles with new vertices on the plane and records the opening for
 * later capping. `Finish` must come last, since it joins both kinds of triangle into the submesh
 * ranges and moves the result out.
 */
#include "kits/cutting/fun_cat_mesh.h"

#include "kits/cutting/mesh_filters.h"

namespace cog {
namespace {

constexpr float cutReach = 1000;
constexpr float columnReach = 10000;

/// Builds, beside a record, the record of what a box keeps of it.
class Trimming {
public:
    Trimming(const SplitMeshInfo& old, const Bounds& box) : old(old) {
        std::vector<int> oldIndices;
        Fun_Vertices::Get_VerticesOldNew(old.vertices, box.min, box.max, oldIndices, result.vertices, kept);
        Fun_UV::Get_newUV(old.uv, kept, result.uv);
        for (const SubMesh& range : old.subMesh)
            Fun_Triangles::Get_Triangles_3points(range.Within(old.triangles), kept,
                                                 result.SUB_trianglesNew.emplace_back());
        // One empty band for each submesh lets `Finish` run without `AddBands`, as the box cuts
        // do; crossing triangles are then dropped and no opening is recorded.
        result.SUB_trianglesNew2.resize(old.subMesh.size());
    }

    /// Keeps, of the triangles that leave the box, the part up to the plane.
    void AddBands(int axis, float value) {
        std::vector<CutEdge> edges;
        std::vector<int> tips;
        std::vector<int> bases;
        for (std::size_t s = 0; s < old.subMesh.size(); ++s) {
            Fun_Triangles::Get_GraniSplit(old.subMesh[s].Within(old.triangles), kept, edges, tips, bases);
            // Each rim vertex must exist before `BandOf` runs, because it looks them up with `at`.
            for (const CutEdge& edge : edges)
                AddRimVertex(edge, axis, value);
            result.SUB_trianglesNew2[s] = BandOf(tips, bases);
            std::ranges::copy(tips, std::back_inserter(result.HOLE_trianglesOld_1_0_0));
            std::ranges::copy(bases, std::back_inserter(result.HOLE_trianglesOld_1_1_0));
        }
    }

    SplitMeshInfo Finish() {
        for (std::size_t s = 0; s < old.subMesh.size(); ++s) {
            SubMesh range = AppendSubMesh(result.triangles, result.SUB_trianglesNew[s]);
            // The band goes directly behind the whole triangles of its submesh, so a single range
            // covers both: 30 and 6 indices make a range of 36.
            range.indexCount += AppendSubMesh(result.triangles, result.SUB_trianglesNew2[s]).indexCount;
            result.subMesh.push_back(range);
        }
        return std::move(result);
    }

private:
    /// Submeshes that share the edge share its rim vertex too.
    void AddRimVertex(CutEdge edge, int axis, float value) {
        // The map stores the size before the push below, which is the index the new vertex gets.
        if (!result.HOLE_dic_granOld_newN.emplace(edge, static_cast<int>(result.vertices.size())).second)
            return;
        const Vector3 from = old.vertices.at(edge.first);
        const Vector3 to = old.vertices.at(edge.second);
        // From 2 to -2 with the plane at 1, the share is 1/4. An end dropped for another side of
        // the box may lie on the kept side of the plane: from 3 to 2 with the plane at 0 gives 3,
        // limited to 1, so the rim stops at that end. Kept ends are strictly inside, so 0/0 cannot
        // occur.
        const float share = std::min(std::abs((from[axis] - value) / (from[axis] - to[axis])), 1.0f);
        Vector3 rim = from + (to - from) * share;
        // Rounding must not leave it beside the plane, where the next cut would find a sliver.
        if ((from[axis] - value) * (to[axis] - value) <= 0)
            rim[axis] = value;
        result.vertices.push_back(rim);
        result.uv.push_back(old.uv.at(edge.second));
    }

    std::vector<int> BandOf(std::span<const int> tips, std::span<const int> bases) const {
        const auto rim = [this](int from, int to) { return result.HOLE_dic_granOld_newN.at({from, to}); };
        std::vector<int> band;
        ForEachTriangle(tips, [&](int k, int d1, int d2) {
            band.insert(band.end(), {kept.at(k), rim(k, d1), rim(k, d2)});
        });
        // Two kept corners leave a four-sided part, which is split along the line from `k2` to the
        // rim vertex of `k1`. Both halves keep the winding of the old triangle.
        ForEachTriangle(bases, [&](int k1, int k2, int d) {
            band.insert(band.end(),
                        {kept.at(k1), kept.at(k2), rim(k1, d), kept.at(k2), rim(k2, d), rim(k1, d)});
        });
        return band;
    }

    const SplitMeshInfo& old;
    SplitMeshInfo result;
    KeptVertices kept;
};

} // namespace

void Fun_CatMesh::OneSide_newVertices(SplitMeshInfo& info, KordinataSplit kordinataSplit, float valueSplit,
                                      bool isRestRight) {
    const int axis = AxisOf(kordinataSplit);
    Bounds side{Vector3(-cutReach), Vector3(cutReach)};
    (isRestRight ? side.min : side.max)[axis] = valueSplit;
    Trimming trimming(info, side);
    trimming.AddBands(axis, valueSplit);
    // `trimming` refers to `info` rather than holding a copy, so `info` may be replaced only once
    // `Finish` has returned.
    info = trimming.Finish();
}

void Fun_CatMesh::Diapozon_onlyOldVertices(SplitMeshInfo& info, Vector3 OtDoMin, Vector3 OtDoMax) {
    info = Trimming(info, {OtDoMin, OtDoMax}).Finish();
}

void Fun_CatMesh::PointXZ_onlyOldVertices(SplitMeshInfo& info, Vector3 pointCen, float valueSplit) {
    Diapozon_onlyOldVertices(info, {pointCen.x - valueSplit, -columnReach, pointCen.z - valueSplit},
                             {pointCen.x + valueSplit, columnReach, pointCen.z + valueSplit});
}

} // namespace cog
