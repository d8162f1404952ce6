/*
 * Draws into renderbuffers and copies the result back to main memory. The constructor builds the
 * framebuffer and records whether it is complete; the caller then binds it, draws, and reads the
 * picture. Construction, Bind and Read leave this framebuffer bound, and the destructor goes back
 * to the default one.
 */
#include "engine/gl/OffscreenTarget.h"

#include <epoxy/gl.h>

#include <cstring>

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) : m_Width(width), m_Height(height) {
    // An empty size leaves all GL names at 0, which the glDelete calls ignore, and m_Valid false.
    if (width <= 0 || height <= 0) return;
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glGenRenderbuffers(1, &m_Color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Color);
    glGenRenderbuffers(1, &m_Depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_Depth);
    m_Valid = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

OffscreenTarget::~OffscreenTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &m_Depth);
    glDeleteRenderbuffers(1, &m_Color);
    glDeleteFramebuffers(1, &m_Framebuffer);
}

// Sets no viewport; the caller has to fit it to the target's size.
void OffscreenTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
}

Picture OffscreenTarget::Read() const {
    Picture picture{m_Width, m_Height, {}};
    // An invalid target gives a picture with its size but no pixels.
    if (!m_Valid) return picture;
    const std::size_t row = static_cast<std::size_t>(m_Width) * 4;
    std::vector<std::uint8_t> bottomUp(row * m_Height);
    Bind();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // With a height of 3, output row 0 comes from GL row 2.
    picture.pixels.resize(bottomUp.size());
    // GL counts rows from the bottom.
    for (int y = 0; y < m_Height; ++y)
        std::memcpy(picture.pixels.data() + row * y, bottomUp.data() + row * (m_Height - 1 - y), row);
    return picture;
}

}  // namespace engine
