#pragma once

#include "engine/render/TextureFactory.h"
#include "engine/render/UiImageSource.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/sdl/SdlTextureCache.h"

namespace engine {

// Sprites rasterised by SDL_image and texts by SDL_ttf, as textures of the renderer's factory.
class SdlImageSource : public UiImageSource {
public:
    // The factory must outlive this object (its textures live here).
    explicit SdlImageSource(TextureFactory& factory) : m_Sprites(factory), m_Texts(factory) {}

    const Texture* Sprite(const std::string& path, float width, float height) override {
        return m_Sprites.Get(path, width, height);
    }
    TextImage Text(const DrawCommand& text, float pixelScale) override {
        return m_Texts.Get(text, pixelScale);
    }
    // After the device lost its textures (Android can do that); they load again when used.
    void DropTextures() {
        m_Sprites.Clear();
        m_Texts.Clear();
    }

    SdlTextureCache& Sprites() { return m_Sprites; }
    SdlTextCache& Texts() { return m_Texts; }

private:
    SdlTextureCache m_Sprites;
    SdlTextCache m_Texts;
};

}  // namespace engine
