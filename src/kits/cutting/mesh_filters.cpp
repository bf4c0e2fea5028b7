/*
 * Sorts the vertices, texture coordinates and triangles of a mesh by whether a box keeps them.
 * `Get_VerticesOldNew` runs first, as the map it fills from old to new indices decides everything
 * the other filters do. Triangles with all corners kept come out in new indices, while those that
 * cross the boundary stay in old ones, because their dropped corners have no new index.
 */
#include "kits/cutting/mesh_filters.h"

namespace cog {

void Fun_Vertices::Get_VerticesOldNew(std::span<const Vector3> verticesOld, Vector3 OtDoMin, Vector3 OtDoMax,
                                      std::vector<int>& list_oldN, std::vector<Vector3>& list_NewV,
                                      KeptVertices& dic_oldN_newN) {
    list_oldN.clear();
    list_NewV.clear();
    dic_oldN_newN.clear();
    const Bounds box{OtDoMin, OtDoMax};
    for (int index = 0; index < std::ssize(verticesOld); ++index) {
        // A vertex exactly on a cutting plane counts as dropped from either side; the cut then
        // puts a rim vertex in its place.
        if (!box.ContainsStrictly(verticesOld[index]))
            continue;
        // The new index is the count so far: if 0, 2 and 3 are inside, the map holds 0→0, 2→1 and
        // 3→2.
        dic_oldN_newN.emplace(index, static_cast<int>(list_oldN.size()));
        list_oldN.push_back(index);
        list_NewV.push_back(verticesOld[index]);
    }
}

void Fun_UV::Get_newUV(std::span<const Vector2> uvOld, const KeptVertices& dic_oldN_newN,
                       std::vector<Vector2>& uvNew) {
    // Sized by the kept vertices, so the list stays parallel to them even where `uvOld` is too
    // short; those entries keep the default value.
    uvNew.assign(dic_oldN_newN.size(), {});
    for (const auto& [oldIndex, newIndex] : dic_oldN_newN)
        if (oldIndex < std::ssize(uvOld))
            uvNew[newIndex] = uvOld[oldIndex];
}

void Fun_Triangles::Get_Triangles_3points(std::span<const int> trianglesOld,
                                          const KeptVertices& dic_oldN_newN, std::vector<int>& trianglesNew) {
    trianglesNew.clear();
    const KeptVertices& kept = dic_oldN_newN;
    ForEachTriangle(trianglesOld, [&](int a, int b, int c) {
        if (kept.contains(a) && kept.contains(b) && kept.contains(c))
            trianglesNew.insert(trianglesNew.end(), {kept.at(a), kept.at(b), kept.at(c)});
    });
}

void Fun_Triangles::Get_GraniSplit(std::span<const int> trianglesOld, const KeptVertices& dic_oldN_newN,
                                   std::vector<CutEdge>& gran_oldN_oldN, std::vector<int>& trianglesOld_1_0_0,
                                   std::vector<int>& trianglesOld_1_1_0) {
    gran_oldN_oldN.clear();
    trianglesOld_1_0_0.clear();
    trianglesOld_1_1_0.clear();
    const auto isKept = [&](int index) { return dic_oldN_newN.contains(index); };
    ForEachTriangle(trianglesOld, [&](int a, int b, int c) {
        std::array corners{a, b, c};
        const auto keptCount = std::ranges::count_if(corners, isKept);
        // Besides skipping triangles that need no cut, this guards the rotation below, which would
        // never end without both a kept and a dropped corner.
        if (keptCount == 0 || keptCount == 3)
            return;
        // Either mix gives two edges, each running from its kept end to its dropped one, so
        // neighbouring triangles name a shared edge alike.
        for (const int from : corners)
            for (const int to : corners)
                if (isKept(from) && !isKept(to))
                    GraniSplit_ADD(gran_oldN_oldN, {from, to});

        while (!isKept(corners.front()) || isKept(corners.back()))
            std::ranges::rotate(corners, corners.begin() + 1);
        // Rotating keeps the winding. With `b` dropped, (a, b, c) becomes (c, a, b): kept corners
        // first, the dropped one last.
        std::ranges::copy(corners,
                          std::back_inserter(keptCount == 1 ? trianglesOld_1_0_0 : trianglesOld_1_1_0));
    });
}

void Fun_Triangles::GraniSplit_ADD(std::vector<CutEdge>& gran_oldN_oldN, CutEdge edge) {
    if (std::ranges::find(gran_oldN_oldN, edge) == gran_oldN_oldN.end())
        gran_oldN_oldN.push_back(edge);
}

} // namespace cog
