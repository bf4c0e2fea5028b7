#include "bare_batch.h"

#include "engine/graphics/atlas_format.h"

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

GLuint LoadTexture(TexturePage& page) {
    constexpr int side = atlas::pageSides.front();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    page.SendAll(side, [](const PixelPatch& patch) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.at.x, patch.at.y, patch.size.x, patch.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.pixels.data());
    });
    return texture;
}

} // namespace

BareBatch::BareBatch(Sprite sprite, int mostQuads)
    : program(vertexShader, fragmentShader),
      uv(sprite.Region().uv),
      texture(LoadTexture(*sprite.Region().page)) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);

    std::vector<GLuint> indices;
    for (int quad = 0; quad < mostQuads; ++quad)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(quad * 4 + corner);
    GLuint indexBuffer = 0;
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void BareBatch::Add(const Rect& rect) {
    vertices.emplace_back(rect.min.x, rect.min.y, uv.min.x, uv.max.y);
    vertices.emplace_back(rect.max.x, rect.min.y, uv.max.x, uv.max.y);
    vertices.emplace_back(rect.max.x, rect.max.y, uv.max.x, uv.min.y);
    vertices.emplace_back(rect.min.x, rect.max.y, uv.min.x, uv.min.y);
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
    glFinish();
    vertices.clear();
}

} // namespace cog
