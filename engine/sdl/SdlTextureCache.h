#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Texture.h"
#include "engine/render/TextureFactory.h"

struct SDL_Surface;

namespace engine {

struct SdlSurfaceFree {
    void operator()(SDL_Surface* surface) const;
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceFree>;

// Sprite images by resource path ("Sprites/UI/coin" is Resources/Sprites/UI/coin.svg or .png),
// loaded on first use as textures of one factory. SVG art is rasterised at the size it is drawn
// and again when it is drawn a good deal larger, so it stays sharp without holding big rasters
// of small icons.
class SdlTextureCache {
public:
    explicit SdlTextureCache(TextureFactory& factory);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The texture to draw the sprite with at this size in output pixels; nullptr (logged once per
    // path) when there is no such image.
    const Texture* Get(const std::string& path, float width, float height);
    // Forgets every texture and every missing path; the next use loads again.
    void Clear();
    std::size_t Count() const { return m_Images.size(); }

    // A raster grows only past this factor of its size, so a sprite that is animated bigger does
    // not rasterise every frame.
    static constexpr float kGrowthBeforeRedraw = 1.25f;
    // Largest SVG raster side; beyond it the texture is stretched.
    static constexpr int kMaxRasterSide = 2048;

private:
    struct Image {
        Texture texture;
        std::string svg;              // the file's text, kept to rasterise again; empty for PNG
        float heightPerWidth = 1.0f;  // of the SVG
    };

    bool Load(const std::string& path, float width, float height, Image& image);
    bool Rasterise(Image& image, int width);
    int WantedWidth(const Image& image, float width, float height) const;

    TextureFactory& m_Factory;
    std::unordered_map<std::string, Image> m_Images;
    std::unordered_set<std::string> m_Missing;
};

}  // namespace engine
