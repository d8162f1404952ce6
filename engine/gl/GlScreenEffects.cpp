/*
 * Reworks one camera's finished picture in place: Apply copies its rectangle from the bound
 * framebuffer into a texture, then draws that texture back over the same pixels through a shader.
 * The copy is needed because a shader must not sample the surface it is drawing to. The
 * constructor builds the geometry once; the texture gets its storage in Apply and is kept between
 * calls. Apply belongs after the camera's world is drawn, with the same framebuffer still bound.
 */
#include "engine/gl/GlScreenEffects.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/gl/GlShaders.h"

namespace engine {

GlScreenEffects::GlScreenEffects() : m_Program(GlShaders::kEffectVertex, GlShaders::kEffectFragment) {
    m_Picture = m_Program.Uniform("uPicture");
    m_PictureScale = m_Program.Uniform("uPictureScale");
    m_Saturation = m_Program.Uniform("uSaturation");
    m_Snow = m_Program.Uniform("uSnow");
    m_Time = m_Program.Uniform("uTime");
    m_Size = m_Program.Uniform("uSize");
    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_Buffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    // Two triangles spanning clip space from -1 to 1, so the picture fills whatever viewport Apply
    // sets.
    const float corners[] = {-1.0f, -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f};
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    glGenTextures(1, &m_Copy);
}

GlScreenEffects::~GlScreenEffects() {
    glDeleteTextures(1, &m_Copy);
    glDeleteBuffers(1, &m_Buffer);
    glDeleteVertexArrays(1, &m_VertexArray);
}

int GlScreenEffects::Apply(const CameraPass& pass, float pixelScale, float time) {
    const Vector4& rect = pass.pixelRect;
    const GLint x = static_cast<GLint>(std::lround(rect.x * pixelScale));
    const GLint y = static_cast<GLint>(std::lround(rect.y * pixelScale));
    const GLsizei width = static_cast<GLsizei>(std::lround(rect.z * pixelScale));
    const GLsizei height = static_cast<GLsizei>(std::lround(rect.w * pixelScale));
    if (width <= 0 || height <= 0 || !m_Program.Valid()) return 0;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_Copy);
    // The copy grows to the largest viewport seen and is read in its lower left part.
    if (width > m_CopyWidth || height > m_CopyHeight) {
        // Each side only grows: 800x600 followed by 600x900 gives 800x900. The new storage starts
        // undefined, but the copy below fills the part that is read.
        m_CopyWidth = std::max<int>(m_CopyWidth, width);
        m_CopyHeight = std::max<int>(m_CopyHeight, height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_CopyWidth, m_CopyHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // Texels and pixels match one to one, and nearest sampling keeps stale texels beyond the
        // current viewport's part from bleeding in at its edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, width, height);
    glViewport(x, y, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    m_Program.Use();
    glUniform1i(m_Picture, 0);
    // A 640x360 viewport in a 1280x720 copy gives 0.5, 0.5.
    glUniform2f(m_PictureScale, static_cast<float>(width) / static_cast<float>(m_CopyWidth),
                static_cast<float>(height) / static_cast<float>(m_CopyHeight));
    glUniform1f(m_Saturation, pass.saturation);
    glUniform1f(m_Snow, pass.snowStorm ? pass.snowDensity : 0.0f);
    glUniform1f(m_Time, time);
    glUniform2f(m_Size, static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(m_VertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    return 1;
}

}  // namespace engine
