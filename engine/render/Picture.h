#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// An image in memory: rows from the top, four bytes per pixel in the order R, G, B, A, not
// premultiplied.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    const std::uint8_t* At(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

}  // namespace engine
