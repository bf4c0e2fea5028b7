#pragma once

#include "engine/core/event.h"
#include "engine/mesh/material.h"
#include "engine/mesh/mesh_holder.h"

namespace cog {

/// Draws the mesh of its object's `MeshHolder`, each submesh with the material in the same slot. A submesh
/// without one is not drawn.
class MeshRenderer : public Component {
public:
    /// The materials as they are now, which other renderers may be using too.
    const MaterialList& Materials() const { return materials; }
    void SetMaterials(MaterialList list) { materials = std::move(list); }
    /// Adds empty slots when there are too few.
    void SetMaterial(SharedMaterial material, int slot = 0);
    /// The slot's material, first replaced by a copy unless it is this renderer's own already; changing it
    /// changes no other object. Throws when the slot is missing or empty.
    Material& OwnMaterial(int slot = 0);

    const Mesh& GetMesh() const { return holder->GetMesh(); }
    Bounds WorldBounds() const { return GetMesh().bounds.Transformed(Object().WorldMatrix()); }

    /// Whether its bounds were in the main camera's view at the end of the last frame, drawn or not.
    bool IsVisible() const { return isVisible; }
    /// Raised at the end of a frame. A renderer that stops running turns invisible without a word.
    Event<> onBecameVisible;
    Event<> onBecameInvisible;

    void OnWake() override { holder = Object().Get<MeshHolder>(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class MeshScene;

    void SetVisible(bool visible);

    Ref<MeshHolder> holder;
    MaterialList materials;
    /// By slot, the copies that `OwnMaterial` made.
    std::vector<Ref<Material>> copies;
    bool isVisible = false;
};

/// Gives an object a holder of this mesh and a renderer with this material.
MeshRenderer& AddMesh(SceneObject& object, Mesh mesh, SharedMaterial material = MakeMaterial());

} // namespace cog
