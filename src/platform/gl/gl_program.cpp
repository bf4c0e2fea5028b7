/*
 * Compiles two shaders, links them into a GL program and deletes it at the end. Compile results
 * are not checked one by one: a shader that failed to compile makes the link fail, and the logs
 * gathered on the way then go into the exception.
 */
#include "platform/gl/gl_program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace cog {
namespace {

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, and frees it along with the program.
    glDeleteShader(shader);
    return log.data();
}

} // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) : program(glCreateProgram()) {
    std::string messages = Attach(program, GL_VERTEX_SHADER, vertexSource);
    messages += Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked)
        return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    // The destructor does not run when a constructor throws, so the program is deleted here, once
    // its log has been read.
    glDeleteProgram(program);
    throw std::runtime_error("the graphics driver rejected a shader: " + messages + log.data());
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

void GlProgram::Use() const {
    glUseProgram(program);
}

// Gives -1 for a name the linked program does not use; GL ignores values set at that location.
int GlProgram::Uniform(const char* name) const {
    return glGetUniformLocation(program, name);
}

} // namespace cog
