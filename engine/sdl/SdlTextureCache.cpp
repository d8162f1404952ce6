/*
 * Turns a sprite path into a GPU texture. Get looks in the loaded images, then among the failed
 * paths, and only then has Load read a file. A PNG is uploaded once at its own size, while an SVG
 * keeps its text beside the texture so that Rasterise can replace the raster when WantedWidth asks
 * for a much wider one. Failed paths are remembered until Clear, so a file added later is not
 * noticed before that.
 */
#include "engine/sdl/SdlTextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/sdl/SurfaceTexture.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Tiny rasters of SVG art look blurred once they are stretched at all.
constexpr int kMinRasterSide = 8;

bool IsFile(const fs::path& path) {
    // The error_code overload does not throw: a path that cannot be examined counts as no file.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

void SdlSurfaceFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

SdlTextureCache::SdlTextureCache(TextureFactory& factory) : m_Factory(factory) {}

SdlTextureCache::~SdlTextureCache() = default;

void SdlTextureCache::Clear() {
    m_Images.clear();
    m_Missing.clear();
}

const Texture* SdlTextureCache::Get(const std::string& path, float width, float height) {
    auto found = m_Images.find(path);
    if (found == m_Images.end()) {
        if (m_Missing.count(path)) return nullptr;
        Image image;
        if (!Load(path, width, height, image)) {
            m_Missing.insert(path);
            return nullptr;
        }
        found = m_Images.emplace(path, std::move(image)).first;
    }
    Image& image = found->second;
    if (!image.svg.empty()) {
        const int wanted = WantedWidth(image, width, height);
        // A raster 100 wide is redrawn from a wanted width of 126. If that fails, the old texture
        // stays in use.
        if (wanted > image.texture.Width() * kGrowthBeforeRedraw) Rasterise(image, wanted);
    }
    // Points into the map's node, so loading other sprites leaves it valid; Clear ends it.
    return image.texture ? &image.texture : nullptr;
}

int SdlTextureCache::WantedWidth(const Image& image, float width, float height) const {
    // Wide enough to cover both sides of the drawn rectangle, whatever its proportions.
    const float wanted = std::max(width, height / image.heightPerWidth);
    // Keeps the taller side within the limit too: art twice as high as wide stops at 1024 wide.
    // Drawn at 100 by 300, it wants max(100, 300 / 2) = 150.
    const float limit = std::min<float>(kMaxRasterSide, kMaxRasterSide / image.heightPerWidth);
    return static_cast<int>(std::ceil(std::clamp(wanted, static_cast<float>(kMinRasterSide), limit)));
}

bool SdlTextureCache::Load(const std::string& path, float width, float height, Image& image) {
    const fs::path base = AssetPaths::ResourcesDir() / path;
    // Appended as text, so a dot inside the sprite's name survives.
    const fs::path svgFile = fs::path(base.string() + ".svg");
    const fs::path pngFile = fs::path(base.string() + ".png");
    // An SVG wins over a PNG of the same name, and a broken one fails without trying the PNG.
    if (IsFile(svgFile)) {
        std::ifstream in(svgFile, std::ios::binary);
        image.svg.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (image.svg.empty()) {
            Log::Error("Sprite {}: {} is empty", path, svgFile.string());
            return false;
        }
        // The first raster tells the art's proportions; a second one follows when the drawn
        // rectangle is relatively taller than the art.
        if (!Rasterise(image, WantedWidth(image, width, 0.0f))) {
            Log::Error("Sprite {}: cannot read {}: {}", path, svgFile.string(), SDL_GetError());
            return false;
        }
        // Art half as high as wide, drawn at 100 by 100, is first rastered 100 wide, then 200.
        const int wanted = WantedWidth(image, width, height);
        if (wanted > image.texture.Width()) Rasterise(image, wanted);
        return true;
    }
    if (IsFile(pngFile)) {
        SdlSurfacePtr surface(IMG_Load(pngFile.string().c_str()));
        if (surface) image.texture = SurfaceTexture::Upload(m_Factory, surface.get());
        if (!image.texture) {
            Log::Error("Sprite {}: cannot read {}: {}", path, pngFile.string(), SDL_GetError());
            return false;
        }
        return true;
    }
    Log::Error("Sprite {} not found: neither {} nor {} exists", path, svgFile.string(), pngFile.string());
    return false;
}

bool SdlTextureCache::Rasterise(Image& image, int width) {
    SDL_RWops* source = SDL_RWFromConstMem(image.svg.data(), static_cast<int>(image.svg.size()));
    // Height 0 lets SDL_image derive it from the art's proportions. The loader leaves the source
    // open, hence the close below.
    SdlSurfacePtr surface(source ? IMG_LoadSizedSVG_RW(source, width, 0) : nullptr);
    if (source) SDL_RWclose(source);
    if (!surface || surface->w <= 0 || surface->h <= 0) return false;
    Texture texture = SurfaceTexture::Upload(m_Factory, surface.get());
    if (!texture) return false;
    // Assigned only once the upload has succeeded, so a failure keeps the previous raster and
    // proportions.
    image.texture = std::move(texture);
    image.heightPerWidth = static_cast<float>(surface->h) / static_cast<float>(surface->w);
    return true;
}

}  // namespace engine
