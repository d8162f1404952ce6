#pragma once

#include <array>

#include "engine/math/MathTypes.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Node;
class RectTransform;

// Where a UI element is on screen: its rectangle in its own coordinates (canvas units, origin
// at its pivot, y up) and the map from those coordinates to window pixels (origin bottom left,
// like the pointer).
struct RectFrame {
    Affine2 m_ToScreen;
    UiRect m_Rect;

    // A canvas covering the window: canvas units are scaleFactor pixels, pivot in the middle.
    static RectFrame ForCanvas(float scaleFactor, const Vector2& screenSize);
    // The frame of a child laid out in this one. The node's local position adds to the anchored
    // position and its rotation and scale turn and size the child about its pivot. A child
    // without a RectTransform covers this rectangle.
    RectFrame Child(const RectTransform* rect, const Node& node) const;

    // Bottom left, top left, top right, bottom right, in window pixels.
    std::array<Vector2, 4> Corners() const;
    UiRect ScreenBounds() const { return UiRect::Bounds(Corners()); }
    Vector2 ScreenCenter() const { return m_ToScreen.Apply(m_Rect.Center()); }
    bool Contains(const Vector2& screenPoint) const;
    // Window pixels per canvas unit upwards (font sizes and outline widths follow it).
    float VerticalScale() const;
    // Sets the command's rect (top-left origin, y down), rotation and mirroring.
    void Place(DrawCommand& command) const;
};

// A window-pixel rectangle (y up) as the draw list wants it (top left, y down).
ScreenRect ToDrawRect(const UiRect& screenRect);

}  // namespace engine
