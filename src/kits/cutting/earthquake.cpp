/*
 * Cuts a patch out of a ground mesh and animates a bump on a mesh. The bump stores the resting
 * vertices and a share of the height for each, then a sequence calls `SetAnim` with the current
 * height, which rewrites the mesh and its collider. One set of buffers serves one bump, so a new
 * bump must stop the old one first.
 */
#include "kits/cutting/earthquake.h"

#include "engine/mesh/mesh_holder.h"
#include "foundation/helpers/matt.h"
#include "kits/cutting/fun_cat_mesh.h"
#include "kits/cutting/fun_mesh.h"

namespace cog {

void SplitManager_Earthquake3d::NewMesh(const SceneObject& GOB_oldMesh, SceneObject& GOB_newMesh,
                                        Vector3 pointCentr, float width) {
    SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(GOB_oldMesh.Get<MeshHolder>().GetMesh());
    Fun_CatMesh::PointXZ_onlyOldVertices(info, pointCentr, width);
    Mesh& mesh = GOB_newMesh.Get<MeshHolder>().OwnMesh();
    // A bump on the mesh that is being replaced would write the old vertices over the new.
    if (from_Mesh.Get() == &mesh)
        mySequence.Kill();
    Fun_Mesh::Creat_mesh(info, mesh);
    GOB_newMesh.Get<MeshCollider3D>().SetMesh(mesh);
}

void SplitManager_Earthquake3d::NewMesh_Anim(SceneObject& GOB_Mesh, Vector3 pointCentr, float width,
                                             float height, float dur, const Curve& widthCurve) {
    // Comes before the buffers are refilled, as the old sequence would write through them.
    mySequence.Kill();
    auto& holder = GOB_Mesh.Get<MeshHolder>();
    from_Mesh = {&holder.OwnMesh(), &holder};
    meshCollider = GOB_Mesh.Get<MeshCollider3D>();
    verticesNow = verticesBase = from_Mesh->vertices;
    countV = verticesBase.size();

    forceWhere.clear();
    for (const Vector3& vertex : verticesBase) {
        // Height is left out, so the bump spreads in a circle seen from above.
        const float distance = glm::length(Matt::Vector2_XZ(vertex - pointCentr));
        forceWhere.push_back(widthCurve.At(1 - Matt::Get_Y2(0, distance, width, 0, 1)));
    }

    const auto apply = [this](float force) { SetAnim(force); };
    // With a `dur` of 2 seconds, the ground rises for 0.2 and settles for 1.8.
    mySequence = tween::NewSequence(*this)
                     .Then(tween::Value(*this, 0, height, 0.1f * dur, apply))
                     .Then(tween::Value(*this, height, 0, 0.9f * dur, apply));
}

void SplitManager_Earthquake3d::SetAnim(float forceTime) {
    // The object may have been destroyed, or cut, since the bump began.
    if (!from_Mesh || !meshCollider || from_Mesh->vertices.size() != countV)
        return mySequence.Kill();
    for (std::size_t i = 0; i < countV; ++i)
        verticesNow[i].y = verticesBase[i].y + forceTime * forceWhere[i];
    from_Mesh->vertices = verticesNow;
    from_Mesh->RecalculateNormals();
    meshCollider->SetMesh(*from_Mesh);
}

} // namespace cog
