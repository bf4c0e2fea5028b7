#pragma once

#include "engine/graphics/draw_list.h"
#include "platform/gl/gl_atlas.h"
#include "platform/gl/gl_program.h"

namespace cog {

/// Blends a draw list's quads over what the viewport holds.
class QuadPass {
public:
    QuadPass();
    ~QuadPass();
    QuadPass(const QuadPass&) = delete;
    QuadPass& operator=(const QuadPass&) = delete;

    /// Sets all the state that it needs, and returns the number of draw calls made.
    int Draw(const DrawList& list, int viewportWidth);

private:
    void ReserveIndices(std::size_t quadCount);

    GlProgram program;
    int screenSizeUniform;
    GlAtlas atlas;
    /// The list's vertices with their texture coordinates moved into the atlas.
    std::vector<DrawVertex> vertices;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::size_t indexedQuads = 0;
};

} // namespace cog
