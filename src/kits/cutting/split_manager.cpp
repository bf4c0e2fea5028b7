/*
 * Cuts targets and hands the parts to scene objects. Each operation reads the target's current
 * mesh into a fresh record, cuts and finishes that record, and only then writes it to a new piece
 * or back to the target. Capped and crushed results gain one submesh at the end, and the material
 * list gains one entry to match; the slice between two planes gains neither.
 */
#include "kits/cutting/split_manager.h"

#include "engine/physics3d/collider3d.h"
#include "engine/runtime/engine.h"
#include "kits/cutting/fun_cat_mesh.h"
#include "kits/cutting/fun_mesh.h"

namespace cog {
namespace {

enum class Side { Below, Above };

// Works on a record of its own, so the target stays unchanged until something is written to it.
SplitMeshInfo OpenSide(const ISplitTarget& target, KordinataSplit axis, float value, Side side) {
    SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(target.Get_MeshHolder().GetMesh());
    Fun_CatMesh::OneSide_newVertices(info, axis, value, side == Side::Above);
    return info;
}

SplitMeshInfo CappedSide(const ISplitTarget& target, KordinataSplit axis, float value, Side side) {
    SplitMeshInfo info = OpenSide(target, axis, value, side);
    Fun_Mesh::Fill_hole(info, axis);
    return info;
}

bool LiesBelow(const ISplitTarget& target, KordinataSplit axis, float value) {
    // The comparison is strict: a mesh that reaches 0.5 lies below 0.6 but not below 0.5.
    return target.Get_MeshHolder().GetMesh().bounds.max[AxisOf(axis)] < value;
}

/// The target's materials, and one more for the submesh that the cut adds.
MaterialList MaterialsAfterCut(const ISplitTarget& target, float value) {
    MaterialList materials = target.Get_Renderer().Materials();
    // It must be the last entry, because the cut's submesh is the last one. Cutting a target
    // repeatedly adds one each time, so two materials become four after two cuts.
    materials.push_back(target.Get_MaterialSplit(value));
    return materials;
}

void WriteLook(SceneObject& object, const SplitMeshInfo& info, MaterialList materials) {
    Fun_Mesh::Creat_mesh(info, object.Get<MeshHolder>().OwnMesh());
    object.Get<MeshRenderer>().SetMaterials(std::move(materials));
}

void WriteCollider(SceneObject& object, const SplitMeshInfo& info) {
    Mesh light;
    Fun_Collider::Creat_meshCollider_light(info, light);
    object.Get<MeshCollider3D>().SetMesh(light);
}

void Write(SceneObject& object, const SplitMeshInfo& info, MaterialList materials) {
    WriteLook(object, info, std::move(materials));
    WriteCollider(object, info);
}

void TrimToLowerSide(ISplitTarget& target, KordinataSplit axis, float value) {
    // Both arguments are worked out from the old mesh and materials before `Write` replaces them.
    Write(target.Get_Object(), CappedSide(target, axis, value, Side::Below),
          MaterialsAfterCut(target, value));
}

} // namespace

SceneObject& SplitManager::Cat_2part(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                     float valueSplit) {
    // The upper piece must be written first. Trimming the target replaces the mesh that both sides
    // are read from, and nothing above the value would be left to take.
    SceneObject& piece = NewPiece(splitTarget);
    Write(piece, CappedSide(splitTarget, kordinataSplit, valueSplit, Side::Above),
          MaterialsAfterCut(splitTarget, valueSplit));
    TrimToLowerSide(splitTarget, kordinataSplit, valueSplit);
    return piece;
}

SceneObject* SplitManager::Crush_1piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                        float valueSplit) {
    // Checked before `NewPiece`, so a miss leaves no empty object in the scene.
    if (LiesBelow(splitTarget, kordinataSplit, valueSplit))
        return nullptr;
    SplitMeshInfo info = OpenSide(splitTarget, kordinataSplit, valueSplit, Side::Above);
    // The rim has to be flattened before the band is split off, since the band is given copies of
    // the vertices, and moving the originals afterwards would not reach them.
    Fun_Mesh::Crush_hole(info, kordinataSplit, valueSplit);
    Fun_Mesh::CreatNewSub_from_CrushHole(info, kordinataSplit);
    SceneObject& piece = NewPiece(splitTarget);
    Write(piece, info, MaterialsAfterCut(splitTarget, valueSplit));
    return &piece;
}

SceneObject& SplitManager::Crush_2piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                        float valueSplit_min, float valueSplit_max) {
    SplitMeshInfo info = OpenSide(splitTarget, kordinataSplit, valueSplit_max, Side::Below);
    // The second cut works on the result of the first: with 0.1 and 0.3, what is below 0.3 is cut
    // again to keep what is above 0.1. The slice stays open at both ends, so the target's own
    // materials fit its submeshes.
    Fun_CatMesh::OneSide_newVertices(info, kordinataSplit, valueSplit_min, true);
    SceneObject& piece = NewPiece(splitTarget);
    // The look is written before the stretching, which changes `info` in place and is meant for
    // the collider alone.
    WriteLook(piece, info, splitTarget.Get_Renderer().Materials());
    // A slice collides as something taller and shallower than it looks, whichever way it was cut.
    Fun_Mesh::IncreaseCoordinate(info, KordinataSplit::YYY, 5);
    Fun_Mesh::IncreaseCoordinate(info, KordinataSplit::ZZZ, 0.8f);
    WriteCollider(piece, info);
    return piece;
}

bool SplitManager::Crush_3pieceMain(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                    float valueSplit) {
    // Without this check, a target that the plane misses would still gain a submesh and a
    // material.
    if (LiesBelow(splitTarget, kordinataSplit, valueSplit))
        return false;
    TrimToLowerSide(splitTarget, kordinataSplit, valueSplit);
    return true;
}

SceneObject& SplitManager::NewPiece(const ISplitTarget& splitTarget) {
    const SceneObject& whole = splitTarget.Get_Object();
    // Cut meshes stay in the target's own coordinates, so the piece needs the same position and
    // rotation to appear where it was cut.
    return diContainer->Instantiate(Prefab_PieceFood, whole.Position(), whole.Rotation());
}

void TEST111::OnFrame() {
    const Input& input = Engine::Current().input;
    if (input.WasKeyPressed(Key{'N'}))
        splitManager->Cat_2part(Object().Get<ISplitTarget>(), KordinataSplit::YYY, 0);
    if (input.WasKeyPressed(Key{'M'}))
        splitManager->Cat_2part(Object().Get<ISplitTarget>(), KordinataSplit::YYY, 0.2f);
}

} // namespace cog
