#pragma once

#include <cstdint>
#include <optional>

#include "engine/gl/GlScreenEffects.h"
#include "engine/gl/GlUiPass.h"
#include "engine/gl/GlWorldPass.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureFactory.h"
#include "engine/render/UiImageSource.h"
#include "engine/render/WorldDrawList.h"

namespace engine {

// The one renderer: each frame the 3D world of every camera in depth order, then the UI draw
// list over it, into the bound framebuffer. Needs a current GL ES 3 context for its whole life;
// it also makes the textures the image source rasterises into.
class GlRenderer : public TextureFactory {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Where sprites and texts come from; not owned (it owns textures of this renderer, so it is
    // dropped before it).
    void SetImages(UiImageSource* images) { m_Images = images; }
    void SetBackground(const Color& color) { m_Background = color; }

    // The world and the UI are in window pixels; the output (framebuffer) may have more. With a
    // damaged rect (window pixels) only that part of the framebuffer is drawn again, the rest
    // keeps what it shows.
    void DrawFrame(const WorldDrawList& world, const DrawList& ui, int windowWidth, int windowHeight,
                   int outputWidth, int outputHeight, const std::optional<ScreenRect>& damage = std::nullopt);
    // Draw calls of the last frame.
    int DrawCalls() const { return m_DrawCalls; }

    std::uint32_t CreateTexture(int width, int height, const void* pixels, int pitch) override;
    void DestroyTexture(std::uint32_t texture) override;

    // Behind the world where no camera draws.
    static constexpr Color kDefaultBackground{0x1B / 255.0f, 0x2A / 255.0f, 0x47 / 255.0f, 1.0f};
    // The snow moves by frames drawn, not by the clock, so pictures are reproducible.
    static constexpr float kSecondsPerFrame = 1.0f / 60.0f;

private:
    GlWorldPass m_World;
    GlUiPass m_Ui;
    GlScreenEffects m_Effects;
    UiImageSource* m_Images = nullptr;
    Color m_Background = kDefaultBackground;
    int m_DrawCalls = 0;
    std::uint64_t m_Frames = 0;
};

}  // namespace engine
