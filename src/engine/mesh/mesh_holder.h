#pragma once

#include "engine/mesh/mesh.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>

namespace cog {

/// Gives its object a mesh: one shared with others until the object asks for its own.
class MeshHolder : public Component {
public:
    std::shared_ptr<const Mesh> sharedMesh;

    /// The mesh as it shows now; an empty one when there is none.
    const Mesh& GetMesh() const {
        static const Mesh empty;
        return own ? *own : sharedMesh ? *sharedMesh : empty;
    }

    /// This object's own mesh, copied from the shared one on first use. It lives as long as the holder.
    Mesh& OwnMesh() { return own ? *own : own.emplace(GetMesh()); }

    /// Shows this mesh from now on, also when the object has one of its own.
    void SetMesh(std::shared_ptr<const Mesh> mesh) {
        sharedMesh = std::move(mesh);
        if (own)
            *own = sharedMesh ? *sharedMesh : Mesh();
    }

private:
    std::optional<Mesh> own;
};

} // namespace cog
