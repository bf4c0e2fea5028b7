// The least that a game can cost: opens the game's window, draws one batch in it for a few frames, and ends.

#include "platform/gl/gl_program.h"
#include "platform/gl/gl_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

// Needs no vertex buffer: vertices 0 to 3 get the uv (0, 0), (1, 0), (0, 1) and (1, 1), which as a
// strip cover the whole window.
constexpr const char* vertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D image;
in vec2 uv;
out vec4 result;
void main() { result = texture(image, uv); })";

void ShowFrames(int count) {
    const cog::GlWindow window("Floor", {540, 960}, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    const cog::GlProgram program(vertexShader, fragmentShader);
    program.Use();
    constexpr GLubyte pixels[] = {40, 120, 60, 255, 60, 40, 120, 255};
    // No texture is created or bound, so these calls set up GL's default texture object, which the
    // sampler then reads from unit 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (int frame = 0; frame < count; ++frame) {
        // Keeps the window responsive to the system; the events themselves are not looked at.
        SDL_PumpEvents();
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window.Handle());
    }
}

} // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_Log("%s", SDL_GetError());
        return 1;
    }
    // The window and the program are destroyed when this returns, while SDL is still running.
    ShowFrames(30);
    SDL_Quit();
}
