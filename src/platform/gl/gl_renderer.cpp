/*
 * Turns the engine's current frame into GL calls. `DrawFrame` has the draw list built at the
 * letterbox's scale, and `Draw` sets the viewport, clears, then draws any meshes before the quads.
 */
#include "platform/gl/gl_renderer.h"

#include "engine/graphics/graphics.h"
#include "engine/runtime/engine.h"
#include "platform/gl/letterbox.h"

#include <GLES3/gl3.h>

namespace cog {
namespace {

void Clear(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Clears the bars to black and the screen between them to `background`.
void ClearLetterboxed(const Letterbox& box, Vector2Int drawableSize, const Color& background) {
    if (box.size == drawableSize)
        return Clear(background);
    Clear(colors::black);
    // `glClear` ignores the viewport but obeys the scissor. Left enabled, the scissor would keep
    // the next frame's black from reaching the bars.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.origin.x, box.origin.y, box.size.x, box.size.y);
    Clear(background);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

void GlRenderer::DrawFrame(Vector2Int drawableSize) {
    const Letterbox box(ScreenSize(), drawableSize);
    Draw(Engine::Current().Get<Graphics>().BuildFrame(box.scale), drawableSize);
}

void GlRenderer::Draw(const DrawList& list, Vector2Int drawableSize) {
    const Letterbox box(list.ScreenSize(), drawableSize);
    glViewport(box.origin.x, box.origin.y, box.size.x, box.size.y);
    ClearLetterboxed(box, drawableSize, list.background);
    if (list.meshes && !meshes)
        meshes.emplace();
    // Assigned even without meshes, so that the count starts afresh each frame before the quads
    // add theirs.
    drawCalls = list.meshes ? meshes->Draw(*list.meshes, list.background, box) : 0;
    drawCalls += quads.Draw(list, box.size.x);
}

} // namespace cog
