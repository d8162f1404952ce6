#pragma once

namespace engine {

// How many frames old the picture in the current window's back buffer is: 1 for the last frame
// shown, 2 for the one before, and 0 when it is unknown (draw all of it). Mesa's software
// rasteriser swaps by copying and keeps the back buffer, though it does not say so.
class WindowBufferAge {
public:
    static int Query();
};

}  // namespace engine
