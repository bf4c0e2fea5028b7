/*
 * Draws a whole list of quads with one indexed call. Draw has the atlas place the list's textures,
 * moves a copy of the vertices' texture coordinates there, and uploads the copy. The vertex array
 * set up in the constructor holds the attribute layout and the index buffer, which ReserveIndices
 * enlarges when a list has more quads than any before.
 */
#include "platform/gl/quad_pass.h"

#include "engine/graphics/baked_format.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cstddef>

namespace cog {
namespace {

// Positions run from 0 to screenSize: on a screen 540 wide, x = 270 lands at 0, the middle of clip
// space. A flash of 255 counts as full.
constexpr const char* vertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float flash;
out vec3 placeAndFlash;
out vec4 tint;

void main() {
    placeAndFlash = vec3(uv, flash / 255.0);
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// A flash blends the colour towards the texel's alpha, which is white in premultiplied form, so
// the shape and its soft edges stay as they are.
constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D atlas;
in vec3 placeAndFlash;
in vec4 tint;
out vec4 result;

void main() {
    vec4 texel = texture(atlas, placeAndFlash.xy);
    result = vec4(mix(texel.rgb, texel.aaa, placeAndFlash.z), texel.a) * tint;
})";

/// The smallest baked scale that has to be enlarged by no more than a tenth.
float ScaleFor(int viewportWidth) {
    // Taking the first match relies on the scales being in ascending order. A scale of 1 would do
    // for a ratio of 1.05, but not for 1.2.
    for (const float scale : baked::scales)
        if (scale * 1.1f >= viewportWidth / artScreenWidth)
            return scale;
    return baked::scales.back();
}

void Attribute(GLuint location, GLint count, GLenum type, GLboolean isNormalized, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, isNormalized, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offset));
}

} // namespace

QuadPass::QuadPass()
    : program(vertexShader, fragmentShader), screenSizeUniform(program.Uniform("screenSize")) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, position));
    Attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(DrawVertex, color));
    Attribute(3, 1, GL_UNSIGNED_SHORT, GL_FALSE, offsetof(DrawVertex, flash));
}

QuadPass::~QuadPass() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

int QuadPass::Draw(const DrawList& list, int viewportWidth) {
    // With no vertices the GL state is left untouched.
    if (list.Vertices().empty())
        return 0;
    const std::span<const Rect> places = atlas.Bind(list.Textures(), ScaleFor(viewportWidth));
    vertices.assign(list.Vertices().begin(), list.Vertices().end());
    for (DrawVertex& vertex : vertices)
        vertex.uv = places[vertex.texture].min + vertex.uv * places[vertex.texture].Size();

    program.Use();
    glUniform2f(screenSizeUniform, list.ScreenSize().x, list.ScreenSize().y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const std::size_t quadCount = vertices.size() / 4;
    glBindVertexArray(vertexArray);
    // The vertex array has to be bound by now, since the indices go into the buffer that it holds.
    ReserveIndices(quadCount);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_INT, nullptr);
    return 1;
}

void QuadPass::ReserveIndices(std::size_t quadCount) {
    if (quadCount <= indexedQuads)
        return;
    // Rounding up to a power of two makes growth rare: 5 quads reserve room for 8, and lists of up
    // to 8 then reuse it.
    indexedQuads = std::bit_ceil(quadCount);
    std::vector<GLuint> indices;
    // Two triangles share a diagonal: the second quad starts at vertex 4 and gets 4, 5, 6 and 4,
    // 6, 7.
    for (GLuint first = 0; first < indexedQuads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

} // namespace cog
