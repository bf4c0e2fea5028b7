#pragma once

namespace cog {

/// A linked pair of shaders in the current context.
class GlProgram {
public:
    /// Throws, with the driver's message, when they do not compile or link.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned program;
};

} // namespace cog
