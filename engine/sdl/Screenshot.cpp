/*
 * Renders one draw list to a PNG without a window. Write makes the folder, then a surface, then a
 * software renderer on that surface, and lets SdlRenderer draw the list before the surface is
 * saved. A folder, surface, renderer or save that fails is logged and ends the call with false.
 */
#include "engine/sdl/Screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {

namespace {

struct RendererFree {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

}  // namespace

bool Screenshot::Write(const DrawList& list, int width, int height, const std::filesystem::path& path) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screenshot {}: the size {}x{} is empty", path.string(), width, height);
        return false;
    }
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        Log::Error("Screenshot {}: cannot make its folder: {}", path.string(), error.message());
        return false;
    }
    // The software renderer draws straight into the surface; no video system is started.
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log::Error("Screenshot {}: cannot make a {}x{} picture: {}", path.string(), width, height,
                   SDL_GetError());
        return false;
    }
    // Declared after the surface so that it is destroyed first: it draws into the surface's
    // memory.
    std::unique_ptr<SDL_Renderer, RendererFree> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        Log::Error("Screenshot {}: no software renderer: {}", path.string(), SDL_GetError());
        return false;
    }
    {
        // Its textures belong to the renderer and go before it.
        SdlRenderer drawer(renderer.get());
        // The renderer's output is the surface itself, so one window pixel is one picture pixel.
        drawer.Draw(list, width, height);
        // SDL may queue draw calls; flushing puts them into the surface before the textures go and
        // the PNG is written.
        SDL_RenderFlush(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        Log::Error("Screenshot {}: cannot save: {}", path.string(), IMG_GetError());
        return false;
    }
    Log::Info("Screenshot {} ({}x{})", path.string(), width, height);
    return true;
}

}  // namespace engine
