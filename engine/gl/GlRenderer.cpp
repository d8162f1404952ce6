/*
 * Draws one frame in a fixed order: clear, each camera's world with its screen effects, then the
 * UI on top. With a damaged rect, a scissor confines the clear and the camera passes, while the UI
 * pass receives the same area as a clip in window pixels. The class also makes and deletes
 * textures for the image source. Draw calls are summed over all passes.
 */
#include "engine/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace engine {

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() = default;

void GlRenderer::DrawFrame(const WorldDrawList& world, const DrawList& ui, int windowWidth, int windowHeight,
                           int outputWidth, int outputHeight, const std::optional<ScreenRect>& damage) {
    m_DrawCalls = 0;
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, outputWidth, outputHeight);
    std::optional<ScreenRect> uiClip;
    if (damage) {
        const float scaleX =
            windowWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(windowWidth) : 1.0f;
        const float scaleY =
            windowHeight > 0 ? static_cast<float>(outputHeight) / static_cast<float>(windowHeight) : 1.0f;
        // Edges round outwards so partly covered pixels are redrawn: x 10.5 and width 5 at scale
        // 1.5 span 15.75 to 23.25, giving 15 to 24.
        const int left = std::max(0, static_cast<int>(std::floor(damage->x * scaleX)));
        const int top = std::max(0, static_cast<int>(std::floor(damage->y * scaleY)));
        const int right =
            std::min(outputWidth, static_cast<int>(std::ceil((damage->x + damage->width) * scaleX)));
        const int bottom =
            std::min(outputHeight, static_cast<int>(std::ceil((damage->y + damage->height) * scaleY)));
        // Nothing visible is damaged: the frame ends with zero draw calls, and neither the frame
        // count nor the mesh cache advances.
        if (right <= left || bottom <= top) return;
        glEnable(GL_SCISSOR_TEST);
        // GL counts y from the bottom: at output height 1080, a bottom edge of 300 becomes 780.
        glScissor(left, outputHeight - bottom, right - left, bottom - top);
        // Converted back from the rounded pixels, not copied from damage, so the UI covers
        // everything that was cleared.
        uiClip =
            ScreenRect{static_cast<float>(left) / scaleX, static_cast<float>(top) / scaleY,
                       static_cast<float>(right - left) / scaleX, static_cast<float>(bottom - top) / scaleY};
    }
    glClearColor(m_Background.r, m_Background.g, m_Background.b, m_Background.a);
    // Clearing depth has no effect while depth writes are off, so they are switched on first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const float pixelScale =
        windowHeight > 0 ? static_cast<float>(outputHeight) / static_cast<float>(windowHeight) : 1.0f;
    const float time = static_cast<float>(m_Frames) * kSecondsPerFrame;
    for (const CameraPass& pass : world.Passes()) {
        m_DrawCalls += m_World.Draw(pass, world.Lighting(), pixelScale, m_Images);
        // Runs before the next camera draws, so effects apply over what is drawn so far.
        if (GlScreenEffects::Wanted(pass)) m_DrawCalls += m_Effects.Apply(pass, pixelScale, time);
    }
    glDisable(GL_SCISSOR_TEST);
    m_DrawCalls += m_Ui.Draw(ui, m_Images, windowWidth, windowHeight, outputWidth, outputHeight, uiClip);
    m_World.EndFrame();
    ++m_Frames;
}

std::uint32_t GlRenderer::CreateTexture(int width, int height, const void* pixels, int pitch) {
    // The pitch is in bytes but GL takes row length in pixels, four bytes each: a pitch of 512
    // means 128 pixels, even if the width is 100.
    if (width <= 0 || height <= 0 || pitch % 4 != 0) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch / 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Row length is context state and would skew later uploads if left set.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // GL's default minifying filter needs mipmaps, and only level 0 is supplied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void GlRenderer::DestroyTexture(std::uint32_t texture) {
    glDeleteTextures(1, &texture);
}

}  // namespace engine
