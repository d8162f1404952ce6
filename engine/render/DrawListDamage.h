#pragma once

#include <optional>

#include "engine/render/DrawList.h"

namespace engine {

// The part of the screen where two successive UI frames can differ, so a window can draw only
// there over the picture it keeps.
class DrawListDamage {
public:
    // Nothing when the lists are equal; the whole screen when they differ in structure (count,
    // kinds, clips); else the bounds of every command that changed, before and after.
    static std::optional<ScreenRect> Between(const DrawList& before, const DrawList& after, float screenWidth,
                                             float screenHeight);
    // Where a command can put pixels (a little more, never less).
    static ScreenRect Bounds(const DrawCommand& command, float screenWidth);
    // The smallest rect holding both.
    static ScreenRect Union(const ScreenRect& a, const ScreenRect& b);
};

}  // namespace engine
