/*
 * Uploads an SDL surface through the factory as RGBA bytes, converting a temporary copy when the
 * format differs; the caller keeps its surface, and failure gives an empty Texture.
 */
#include "engine/sdl/SurfaceTexture.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/sdl/SdlTextureCache.h"

namespace engine {

Texture SurfaceTexture::Upload(TextureFactory& factory, SDL_Surface* surface) {
    if (!surface) return {};
    SDL_Surface* rgba = surface;
    SdlSurfacePtr converted;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) {
            Log::Error("Cannot convert an image for the GPU: {}", SDL_GetError());
            return {};
        }
        rgba = converted.get();
    }
    // Some surfaces, such as RLE ones, expose their pixels only while locked.
    const bool locked = SDL_MUSTLOCK(rgba) && SDL_LockSurface(rgba) == 0;
    // The pitch goes along because rows may be padded.
    const std::uint32_t id = factory.CreateTexture(rgba->w, rgba->h, rgba->pixels, rgba->pitch);
    if (locked) SDL_UnlockSurface(rgba);
    if (id == 0) return {};
    return Texture(factory, id, rgba->w, rgba->h);
}

}  // namespace engine
