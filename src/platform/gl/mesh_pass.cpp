/*
 * Renders a list of meshes into a private framebuffer with colour and depth, then copies the
 * picture to the framebuffer that was bound on entry. Draw leads: Begin binds and clears the
 * private target and sets what the whole list shares, then Upload, Place and Apply prepare the
 * buffers, transform and material of a draw before it is issued. Those three rely on the vertex
 * array and program that Begin has bound. Meshes are drawn in the list's order, so what shows
 * through a transparent one has to come before it.
 */
#include "platform/gl/mesh_pass.h"

#include "engine/graphics/baked_format.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <utility>

namespace cog {
namespace {

constexpr const char* vertexShader = R"(#version 300 es
uniform mat4 worldToClip;
uniform mat4 localToWorld;
uniform mat3 normalToWorld;
uniform vec2 tiling;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
out vec3 facing;
out vec2 tile;

void main() {
    facing = normalToWorld * normal;
    tile = uv * tiling;
    gl_Position = worldToClip * (localToWorld * vec4(position, 1.0));
})";

// The sky gives 0.25 to 0.45 of the colour, from facing down to facing up, and the sun adds up to
// 0.65. Level 0 is sampled explicitly because fract jumps at the edge of a tile, which would upset
// an automatic choice of level.
constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D atlas;
uniform vec4 color;
uniform vec4 imageOriginAndSize;
uniform vec3 towardsSun;
uniform bool isTextured;
uniform bool isLit;
in vec3 facing;
in vec2 tile;
out vec4 result;

void main() {
    result = color;
    if (isTextured)
        result *= textureLod(atlas, imageOriginAndSize.xy + fract(tile) * imageOriginAndSize.zw, 0.0);
    if (isLit && facing != vec3(0.0)) {
        vec3 normal = normalize(facing);
        float sky = 0.35 + 0.1 * normal.y;
        result.rgb *= sky + 0.65 * max(dot(normal, towardsSun), 0.0);
    }
})";

/// An attribute that does not cover every vertex reads as zero.
template <class Vector>
void UploadAttribute(GLuint location, GLuint buffer, const std::vector<Vector>& values, std::size_t count) {
    // Reading a short buffer would run past its end. For normals, the zero that is read instead
    // makes the fragment shader skip the lighting.
    if (values.size() < count)
        return glDisableVertexAttribArray(location);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(values).size_bytes(), values.data(), GL_STREAM_DRAW);
    // The attribute remembers the buffer bound at this moment, so the binding has to come first.
    glVertexAttribPointer(location, Vector::length(), GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(location);
}

} // namespace

MeshPass::MeshPass() : program(vertexShader, fragmentShader) {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(renderbuffers.size(), renderbuffers.data());
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(buffers.size(), buffers.data());
}

MeshPass::~MeshPass() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(renderbuffers.size(), renderbuffers.data());
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(buffers.size(), buffers.data());
}

int MeshPass::Draw(const MeshList& list, const Color& background, const Letterbox& box) {
    // Begin binds another framebuffer, so the caller's is noted before it.
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    Begin(list, background, box.size);

    const Mesh* uploaded = nullptr;
    for (const MeshDraw& draw : list.draws) {
        // Only neighbouring draws share an upload: meshes A, A, B, A are uploaded three times.
        if (std::exchange(uploaded, draw.mesh) != draw.mesh)
            Upload(*draw.mesh);
        Place(draw.localToWorld);
        Apply(*draw.look);
        // The last argument is an offset in bytes into the bound index buffer: a range that starts
        // at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, draw.range.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(draw.range.indexStart * sizeof(int)));
    }

    const Vector2Int end = box.origin + size;
    // Only the draw binding moves. The private framebuffer stays bound for reading and is the
    // source of the copy, whose two rectangles are equal in size, so no pixel is scaled.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, size.x, size.y, box.origin.x, box.origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Now reading returns to the caller's framebuffer too, and the viewport is left on the
    // letterbox for whatever is drawn next.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(box.origin.x, box.origin.y, size.x, size.y);
    return static_cast<int>(list.draws.size());
}

void MeshPass::Begin(const MeshList& list, const Color& background, Vector2Int wantedSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Resize attaches to the bound framebuffer, so it has to follow the binding. It also discards
    // the old pixels, which the clear below makes up for.
    if (size != wantedSize)
        Resize(wantedSize);
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the depth mask, and a transparent draw at the end of the last list leaves it
    // off. Without this the old depths would survive.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(vertexArray);
    program.Use();
    glUniformMatrix4fv(program.Uniform("worldToClip"), 1, GL_FALSE, glm::value_ptr(list.worldToClip));
    glUniform3fv(program.Uniform("towardsSun"), 1, glm::value_ptr(list.towardsSun));
}

void MeshPass::Resize(Vector2Int newSize) {
    size = newSize;
    const auto attach = [this](GLuint renderbuffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };
    attach(renderbuffers[0], GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(renderbuffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void MeshPass::Upload(const Mesh& mesh) {
    UploadAttribute(0, buffers[0], mesh.vertices, mesh.vertices.size());
    UploadAttribute(1, buffers[1], mesh.normals, mesh.vertices.size());
    UploadAttribute(2, buffers[2], mesh.uv, mesh.vertices.size());
    // This binding belongs to the bound vertex array, not to the context.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[3]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.triangles).size_bytes(), mesh.triangles.data(),
                 GL_STREAM_DRAW);
}

void MeshPass::Place(const Matrix& localToWorld) {
    const glm::mat3 axes(localToWorld);
    const float volume = glm::determinant(axes);
    // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
    // multiplies them by (0.5, 1, 1), and the shader restores their length. A flattened object has
    // no inverse, so its plain axes serve.
    const glm::mat3 normalToWorld = volume == 0 ? axes : glm::transpose(glm::inverse(axes));
    glUniformMatrix4fv(program.Uniform("localToWorld"), 1, GL_FALSE, glm::value_ptr(localToWorld));
    glUniformMatrix3fv(program.Uniform("normalToWorld"), 1, GL_FALSE, glm::value_ptr(normalToWorld));
    // A mirrored object shows its triangles the other way round.
    glFrontFace(volume < 0 ? GL_CCW : GL_CW);
}

void MeshPass::Apply(const MaterialLook& look) {
    const float alpha = look.isTransparent ? look.color.a : 1;
    // The blending expects colours already multiplied by alpha: red at alpha 0.5 becomes (0.5, 0,
    // 0, 0.5). An opaque look ignores its own alpha and overwrites what is there.
    const Color color = look.color * alpha;
    glUniform4f(program.Uniform("color"), color.r, color.g, color.b, alpha);
    glBlendFunc(GL_ONE, look.isTransparent ? GL_ONE_MINUS_SRC_ALPHA : GL_ZERO);
    // Transparent meshes are still tested against the depth but do not write it, so they hide
    // nothing drawn after them.
    glDepthMask(!look.isTransparent);
    glUniform1i(program.Uniform("isLit"), look.isLit);
    glUniform1i(program.Uniform("isTextured"), static_cast<bool>(look.texture));
    if (!look.texture)
        return;

    const TextureRegion& region = look.texture.Region();
    const Rect place = atlas.Bind({&region.texture, 1}, baked::scales.back()).front();
    // The region is a fraction of its texture, and the texture a part of the atlas: a place from
    // 0.5 with size 0.25 puts a region's 0.5 at 0.625.
    const Vector2 topLeft = place.min + region.uv.min * place.Size();
    const Vector2 extent = region.uv.Size() * place.Size();
    // A mesh's v runs up, and the atlas's down.
    glUniform4f(program.Uniform("imageOriginAndSize"), topLeft.x, topLeft.y + extent.y, extent.x, -extent.y);
    glUniform2fv(program.Uniform("tiling"), 1, glm::value_ptr(look.tiling));
}

} // namespace cog
