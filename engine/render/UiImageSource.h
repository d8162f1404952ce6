#pragma once

#include <cstdint>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

// A text command rasterised: the texture holds every line, with room for the outline around.
struct TextImage {
    const Texture* texture = nullptr;
    int padding = 0;           // the outline's width around the glyphs
    std::uint8_t alpha = 255;  // the text's opacity, applied when drawing
};

// Where the renderer gets the pixels of sprites and texts as textures; the images stay owned by
// the source and valid until its next call.
class UiImageSource {
public:
    virtual ~UiImageSource() = default;
    // The sprite for drawing at about width x height output pixels; nullptr when it is missing.
    virtual const Texture* Sprite(const std::string& path, float width, float height) = 0;
    // The text of a Text command at pixelScale output pixels per window pixel.
    virtual TextImage Text(const DrawCommand& text, float pixelScale) = 0;
};

}  // namespace engine
