#pragma once

#include <cstdint>

#include "engine/gl/GlProgram.h"
#include "engine/render/WorldDrawList.h"

namespace engine {

// A camera's screen effects: its part of the picture is copied, then drawn back desaturated
// and with snow over it.
class GlScreenEffects {
public:
    GlScreenEffects();
    ~GlScreenEffects();
    GlScreenEffects(const GlScreenEffects&) = delete;
    GlScreenEffects& operator=(const GlScreenEffects&) = delete;

    static bool Wanted(const CameraPass& pass) { return pass.saturation < 1.0f || pass.snowStorm; }
    // Over the pass's viewport of the bound framebuffer; time moves the snow. Returns draw calls.
    int Apply(const CameraPass& pass, float pixelScale, float time);

private:
    GlProgram m_Program;
    std::uint32_t m_VertexArray = 0;
    std::uint32_t m_Buffer = 0;
    std::uint32_t m_Copy = 0;
    int m_CopyWidth = 0;
    int m_CopyHeight = 0;
    int m_Picture, m_PictureScale, m_Saturation, m_Snow, m_Time, m_Size;
};

}  // namespace engine
