/*
 * Draws many copies of one textured rectangle with a single indexed draw call. The constructor
 * uploads the texture and a fixed index buffer once; after that, `Add` gathers four corners per
 * rectangle in memory, and `Draw` uploads them, draws them and empties the list. The index buffer
 * covers `mostQuads` rectangles, so no more than that may be added between two draws. A GL context
 * must be current from construction on.
 */
#include "bare_batch.h"

#include "engine/graphics/baked_format.h"

#include <GLES3/gl3.h>

namespace cog {
namespace {

constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() {
    uv = corner.zw;
    gl_Position = vec4(corner.xy, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D image;
in vec2 uv;
out vec4 result;
void main() { result = texture(image, uv); })";

GLuint LoadTexture(Texture& source) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter reads mipmaps. Only level 0 is uploaded, so without this the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    source.SendAll(baked::scales.front(), [](const PixelPatch& whole) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, whole.size.x, whole.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     whole.pixels.data());
    });
    return texture;
}

} // namespace

BareBatch::BareBatch(Sprite sprite, int mostQuads)
    : program(vertexShader, fragmentShader), texture(LoadTexture(*sprite.Region().texture)) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);

    std::vector<GLuint> indices;
    // Both triangles of a quad share corners 0 and 2. Quad 1 gives 4, 5, 6, 4, 6, 7.
    for (int quad = 0; quad < mostQuads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(quad * 4 + corner);
    GLuint indexBuffer = 0;
    glGenBuffers(1, &indexBuffer);
    // The vertex array remembers this binding, so `Draw` need not bind the index buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void BareBatch::Add(const Rect& rect) {
    // The bottom edge gets v = 1, because the first row uploaded lies at v = 0 while clip space
    // points up.
    vertices.emplace_back(rect.min.x, rect.min.y, 0, 1);
    vertices.emplace_back(rect.max.x, rect.min.y, 1, 1);
    vertices.emplace_back(rect.max.x, rect.max.y, 1, 0);
    vertices.emplace_back(rect.min.x, rect.max.y, 0, 0);
}

void BareBatch::Draw() {
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
    // Without this wait, a timer around the call could miss work that GL has only queued.
    glFinish();
    vertices.clear();
}

} // namespace cog
