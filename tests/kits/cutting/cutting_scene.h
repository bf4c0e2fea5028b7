#pragma once

#include "engine/physics3d/collider3d.h"
#include "kits/cutting/split_manager.h"

namespace cog {

/// Gives an object a mesh that shows and collides.
inline SceneObject& AddSolid(SceneObject& object, Mesh mesh, SharedMaterial material = MakeMaterial()) {
    AddMesh(object, std::move(mesh), std::move(material));
    object.Add<MeshCollider3D>();
    return object;
}

/// Places the split service, with a plain template for its pieces.
inline SplitManager& AddSplitKit(SceneObject& scene) {
    auto& manager = scene.Add<SplitManager>();
    manager.Prefab_PieceFood = {"Piece", [](SceneObject& piece) { AddSolid(piece, {}); }};
    return manager;
}

} // namespace cog
