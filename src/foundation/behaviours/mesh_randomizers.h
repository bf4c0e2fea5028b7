#pragma once

#include "engine/mesh/mesh_renderer.h"
#include "foundation/base/abstract_behaviour.h"

namespace cog {

/// At its first frame, gives the first mesh renderer on or below its object one of some materials.
class MaterialRand : public AbstractBehaviour {
public:
    void OnStart() override;

    /// The slot that is replaced; the renderer must have it.
    int nMaterial = 0;
    MaterialList otherMaterials;
};

/// At its first frame, gives the first mesh holder on or below its object one of some meshes.
class MeshRand : public AbstractBehaviour {
public:
    void OnStart() override;

    std::vector<std::shared_ptr<const Mesh>> MeshS;
};

} // namespace cog
