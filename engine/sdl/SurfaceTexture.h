#pragma once

#include "engine/render/Texture.h"
#include "engine/render/TextureFactory.h"

struct SDL_Surface;

namespace engine {

// Sends a surface's pixels to the GPU, in whatever pixel format SDL made them.
class SurfaceTexture {
public:
    // An empty texture (with the reason in the log) when it cannot.
    static Texture Upload(TextureFactory& factory, SDL_Surface* surface);
};

}  // namespace engine
