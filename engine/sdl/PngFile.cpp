/*
 * Saves pictures as PNG files and loads them back, with an SDL surface as the step between. Both
 * directions use RGBA32, four bytes per pixel, and the rows of a Picture are packed without gaps.
 * Failures are logged and come back as false or as an empty picture.
 */
#include "engine/sdl/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/sdl/SdlTextureCache.h"

namespace engine {

bool PngFile::Write(const Picture& picture, const std::filesystem::path& path) {
    if (picture.width <= 0 || picture.height <= 0) {
        Log::Error("Picture {}: the size {}x{} is empty", path.string(), picture.width, picture.height);
        return false;
    }
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        Log::Error("Picture {}: cannot make its folder: {}", path.string(), error.message());
        return false;
    }
    // The surface borrows the picture's pixels instead of copying them, so picture must stay alive
    // while it exists. SDL wants a non-const pointer, hence the cast.
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()),
                                                             picture.width, picture.height, 32,
                                                             picture.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        Log::Error("Picture {}: cannot save: {}", path.string(), IMG_GetError());
        return false;
    }
    return true;
}

Picture PngFile::Read(const std::filesystem::path& path) {
    SdlSurfacePtr loaded(IMG_Load(path.string().c_str()));
    SdlSurfacePtr surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0)
                                 : nullptr);
    if (!surface) {
        Log::Error("Picture {}: cannot read: {}", path.string(), IMG_GetError());
        return {};
    }
    Picture picture{surface->w, surface->h, {}};
    picture.pixels.resize(static_cast<std::size_t>(surface->w) * surface->h * 4);
    // Copied row by row because SDL may pad the surface's rows: a picture 3 pixels wide needs 12
    // bytes per row, while pitch can be larger.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(
            picture.pixels.data() + static_cast<std::size_t>(y) * surface->w * 4,
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
            static_cast<std::size_t>(surface->w) * 4);
    return picture;
}

}  // namespace engine
