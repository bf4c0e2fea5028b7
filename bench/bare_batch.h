#pragma once

#include "engine/graphics/sprite.h"
#include "platform/gl/gl_program.h"

#include <vector>

namespace cog {

/// The least that draws copies of a sprite with GLES: one plain texture, one buffer, one call. It is the
/// floor that the engine is measured against, and its GL objects end with the context.
class BareBatch {
public:
    BareBatch(Sprite sprite, int mostQuads);

    /// The rectangle is in clip space.
    void Add(const Rect& rect);
    /// Clears the screen, draws what was added since the last call, and waits until that is done.
    void Draw();

private:
    GlProgram program;
    unsigned texture = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    /// Position and texture coordinate.
    std::vector<glm::vec4> vertices;
};

} // namespace cog
