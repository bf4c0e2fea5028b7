/*
 * Adds a fracture service of the chosen type and a pool of fragments, each a root with one child
 * that carries the body, the collider and an empty mesh.
 */
#pragma once

#include "engine/mesh/primitives.h"
#include "kits/fracture/break_ob_manager.h"

namespace cog {

/// Places the fracture service and a pool of its fragments.
template <class Manager = BreakObManager, class Fragment = BreakOb_std>
Manager& AddFractureKit(SceneObject& scene) {
    auto& pool = scene.AddChild("Fragments").Add<BreakObFactory>();
    // Kept small, so a break into more fragments has to outgrow it.
    pool.poolSize = 4;
    pool.PrefabBreakOb = {"Fragment", [](SceneObject& fragment) {
                              fragment.Add<Fragment>();
                              SceneObject& piece = fragment.AddChild("Piece");
                              piece.Add<Body3D>().mass = 100;
                              piece.Add<MeshCollider3D>();
                              AddMesh(piece, {});
                          }};
    return scene.Add<Manager>();
}

} // namespace cog
