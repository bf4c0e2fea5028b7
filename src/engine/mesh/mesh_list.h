#pragma once

#include "engine/mesh/material.h"
#include "engine/mesh/mesh.h"

namespace cog {

/// One submesh, ready to be drawn.
struct MeshDraw {
    const Mesh* mesh;
    SubMesh range;
    const MaterialLook* look;
    Matrix localToWorld;
    /// Of its middle, in front of the camera.
    float distance;
    /// Its place before sorting, which settles ties.
    std::size_t order;
};

/// The meshes of one picture. They are depth-tested among themselves, and all quads are drawn over them.
struct MeshList {
    Matrix worldToClip{1};
    /// The direction of the one light.
    Vector3 towardsSun;
    /// The opaque ones, then the transparent ones from far to near.
    std::vector<MeshDraw> draws;
};

} // namespace cog
