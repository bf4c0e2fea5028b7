/*
 * Swaps in a randomly drawn material or mesh at the first frame, and changes nothing when there
 * are no candidates.
 */
#include "foundation/behaviours/mesh_randomizers.h"

#include "foundation/helpers/rand.h"

namespace cog {

void MaterialRand::OnStart() {
    if (otherMaterials.empty())
        return;
    auto& renderer = Object().GetInChildren<MeshRenderer>();
    // A copy is edited and handed back whole, so the other slots keep their materials.
    MaterialList materials = renderer.Materials();
    materials.at(nMaterial) = Rand::Arr(otherMaterials);
    renderer.SetMaterials(std::move(materials));
}

void MeshRand::OnStart() {
    if (!MeshS.empty())
        Object().GetInChildren<MeshHolder>().SetMesh(Rand::Arr(MeshS));
}

} // namespace cog
