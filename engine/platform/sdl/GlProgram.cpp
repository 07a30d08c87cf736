/*
 * Compiles two shader stages and links them into a program whose GL name has a single owner. Build
 * returns either a linked program or a failure carrying GL's log; moves hand the name over and the
 * destructor deletes it. All of this GL work needs the context current.
 */
#include "engine/platform/sdl/GlProgram.h"

#include <epoxy/gl.h>

#include <utility>

namespace engine {

namespace {

Result<GLuint> Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    return Failure(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                   " shader does not compile: " + log);
}

}  // namespace

Result<GlProgram> GlProgram::Build(const char* vertexSource, const char* fragmentSource) {
    Result<GLuint> vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    if (!vertex) return Failure(vertex.Error());
    Result<GLuint> fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) {
        // No program owns the vertex shader yet, so it must be deleted by hand.
        glDeleteShader(vertex.Value());
        return Failure(fragment.Error());
    }
    GlProgram program;
    program.id = glCreateProgram();
    glAttachShader(program.id, vertex.Value());
    glAttachShader(program.id, fragment.Value());
    glLinkProgram(program.id);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vertex.Value());
    glDeleteShader(fragment.Value());
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program.id, sizeof log, nullptr, log);
        return Failure(std::string("shader program does not link: ") + log);
    }
    return program;
}

GlProgram::~GlProgram() {
    if (id != 0) glDeleteProgram(id);
}

// The source is left with 0, so the same program is not deleted twice.
GlProgram::GlProgram(GlProgram&& other) noexcept : id(std::exchange(other.id, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id != 0) glDeleteProgram(id);
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void GlProgram::Use() const {
    glUseProgram(id);
}

int GlProgram::Uniform(const char* name) const {
    // Gives -1 for a name that is not an active uniform, such as one the linker dropped as unused.
    return glGetUniformLocation(id, name);
}

}  // namespace engine
