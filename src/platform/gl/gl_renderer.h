#pragma once

#include "platform/gl/mesh_pass.h"
#include "platform/gl/quad_pass.h"

namespace cog {

/// Draws frames into the bound framebuffer. An OpenGL ES 3.0 context must be current for as long as it lives.
class GlRenderer {
public:
    /// Draws the running engine's frame, letterboxed, at the drawable's resolution. Throws when an asset is
    /// missing.
    void DrawFrame(Vector2Int drawableSize);
    /// The part of `DrawFrame` that calls GL.
    void Draw(const DrawList& list, Vector2Int drawableSize);

    /// Of the last frame.
    int DrawCalls() const { return drawCalls; }

private:
    QuadPass quads;
    /// Made for the first picture that has a mesh.
    std::optional<MeshPass> meshes;
    int drawCalls = 0;
};

} // namespace cog
