/*
 * Compiles two shader stages and links them, logging the driver's message when a step fails.
 * Failure throws nothing: m_Program stays or returns to 0, which Valid reports.
 */
#include "engine/gl/GlProgram.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Returns 0 on failure, having already deleted the shader. The source must be null-terminated, as
// no length is passed.
GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error("A shader does not compile: {}", message);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    // Both stages are compiled before either is checked, so errors in both get logged.
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex && fragment) {
        m_Program = glCreateProgram();
        glAttachShader(m_Program, vertex);
        glAttachShader(m_Program, fragment);
        glLinkProgram(m_Program);
        GLint ok = GL_FALSE;
        glGetProgramiv(m_Program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            char message[1024] = {};
            glGetProgramInfoLog(m_Program, sizeof message, nullptr, message);
            Log::Error("Shaders do not link: {}", message);
            glDeleteProgram(m_Program);
            m_Program = 0;
        }
    }
    // A linked program keeps working without its shader objects; GL frees them once they are no
    // longer attached. Deleting 0 is ignored.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_Program);
}

void GlProgram::Use() const {
    glUseProgram(m_Program);
}

int GlProgram::Uniform(const char* name) const {
    // Gives -1 for a name that is not an active uniform, and glUniform calls ignore that location.
    return glGetUniformLocation(m_Program, name);
}

}  // namespace engine
