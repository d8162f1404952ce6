#pragma once

#include <cstdint>

namespace engine {

// Where rasterised sprites and texts become GPU textures. The rasterisers (engine/sdl) make the
// pixels; the renderer (engine/gl) owns the textures. Pixels are R, G, B, A bytes, rows from the
// top, pitch bytes apart.
class TextureFactory {
public:
    virtual ~TextureFactory() = default;
    // 0 when the texture cannot be made.
    virtual std::uint32_t CreateTexture(int width, int height, const void* pixels, int pitch) = 0;
    virtual void DestroyTexture(std::uint32_t texture) = 0;
};

}  // namespace engine
