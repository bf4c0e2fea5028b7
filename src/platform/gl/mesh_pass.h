#pragma once

#include "engine/mesh/mesh_list.h"
#include "platform/gl/gl_atlas.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/letterbox.h"

#include <array>

namespace cog {

/// Draws meshes, lit and depth-tested. It does so in a framebuffer of its own, so that the window need not
/// have a depth buffer.
class MeshPass {
public:
    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    /// Fills the screen's part of the bound framebuffer, and returns the number of draw calls made.
    int Draw(const MeshList& list, const Color& background, const Letterbox& box);

private:
    void Begin(const MeshList& list, const Color& background, Vector2Int wantedSize);
    void Resize(Vector2Int newSize);
    void Upload(const Mesh& mesh);
    void Place(const Matrix& localToWorld);
    void Apply(const MaterialLook& look);

    GlProgram program;
    GlAtlas atlas;
    unsigned framebuffer = 0;
    /// Colour and depth.
    std::array<unsigned, 2> renderbuffers{};
    Vector2Int size;
    unsigned vertexArray = 0;
    /// Positions, normals, texture coordinates and indices.
    std::array<unsigned, 4> buffers{};
};

} // namespace cog
