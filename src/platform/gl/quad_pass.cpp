#include "platform/gl/quad_pass.h"

#include "engine/graphics/atlas_format.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cstddef>
#include <stdexcept>

namespace cog {
namespace {

/// The length of `slots` in the shader.
constexpr std::size_t mostPages = 64;

constexpr const char* vertexShader = R"(#version 300 es
uniform vec2 screenSize;
uniform vec2 slots[64];
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 pageAndFlash;
out vec2 place;
out vec4 tint;
flat out vec2 layerAndFlash;

void main() {
    vec2 slot = slots[int(pageAndFlash.x)];
    place = uv * slot.y;
    tint = color;
    layerAndFlash = vec2(slot.x, pageAndFlash.y / 255.0);
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2DArray pages;
in vec2 place;
in vec4 tint;
flat in vec2 layerAndFlash;
out vec4 result;

void main() {
    vec4 texel = texture(pages, vec3(place, layerAndFlash.x));
    result = vec4(mix(texel.rgb, texel.aaa, layerAndFlash.y), texel.a) * tint;
})";

/// The smallest pages on which art is enlarged by no more than a tenth.
int PageSideFor(int viewportWidth) {
    const float wanted = atlas::fullSide * viewportWidth / artScreenWidth;
    for (const int side : atlas::pageSides)
        if (side * 1.1f >= wanted)
            return side;
    return atlas::fullSide;
}

void Attribute(GLuint location, GLint count, GLenum type, GLboolean isNormalized, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, isNormalized, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offset));
}

} // namespace

QuadPass::QuadPass()
    : program(vertexShader, fragmentShader),
      screenSizeUniform(program.Uniform("screenSize")),
      slotsUniform(program.Uniform("slots")) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, position));
    Attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(DrawVertex, color));
    Attribute(3, 2, GL_UNSIGNED_SHORT, GL_FALSE, offsetof(DrawVertex, page));
}

QuadPass::~QuadPass() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

int QuadPass::Draw(const DrawList& list, int viewportWidth) {
    const std::span<const DrawVertex> vertices = list.Vertices();
    if (vertices.empty())
        return 0;
    if (list.Pages().size() > mostPages)
        throw std::length_error("a frame draws from too many texture pages");

    const auto slots = pages.Bind(list.Pages(), PageSideFor(viewportWidth));
    program.Use();
    glUniform2f(screenSizeUniform, list.ScreenSize().x, list.ScreenSize().y);
    glUniform2fv(slotsUniform, static_cast<GLsizei>(slots.size()), &slots[0].layer);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const std::size_t quadCount = vertices.size() / 4;
    glBindVertexArray(vertexArray);
    ReserveIndices(quadCount);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_INT, nullptr);
    return 1;
}

void QuadPass::ReserveIndices(std::size_t quadCount) {
    if (quadCount <= indexedQuads)
        return;
    indexedQuads = std::bit_ceil(quadCount);
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

} // namespace cog
