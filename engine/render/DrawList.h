#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

// Screen rectangle in window pixels, origin at the top left, y down (as the renderer draws).
struct ScreenRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    bool operator==(const ScreenRect&) const = default;
};

// A piece of text in one colour; a text with colour tags becomes several runs.
struct TextRun {
    std::string text;  // UTF-8
    Color color;
    bool operator==(const TextRun&) const = default;
};

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };
enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVerticalAlign : std::uint8_t { Top, Middle, Bottom };

// One thing to draw. The frame's list is built front to back in drawing order (later commands
// cover earlier ones) and handed to the backend, which only draws: no game or layout logic.
struct DrawCommand {
    // PushClip limits the commands after it to its rect until the matching PopClip; clips nest,
    // and a pushed rect is already cut to the clip it is pushed inside.
    enum class Kind : std::uint8_t { Rect, Sprite, Text, PushClip, PopClip, Triangles } kind = Kind::Rect;
    ScreenRect rect;              // where (Rect, Sprite, Text, PushClip)
    Color color;                  // fill or tint
    std::string sprite;           // resource path of the image (Sprite)
    float rotationDegrees = 0.0f; // around the rect centre, clockwise on screen
    bool flipX = false;           // mirrored left to right (before the rotation)
    bool preserveAspect = false;  // Sprite: fit the image inside rect keeping its own proportions
    // Partial fill of images and rects (health bars, cooldown rings), in the unrotated rect.
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    bool fillFromEnd = false;     // right-to-left / top-to-bottom / counter-clockwise
    float fillStartDegrees = 0.0f; // Radial360: where the sweep starts, clockwise from 12 o'clock
    // Text.
    std::vector<TextRun> runs;    // laid out in order, wrapped to rect.width when wrap is set
    bool wrap = false;
    float fontSize = 32.0f;       // in window pixels
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0.0f;    // pixels; 0 = none
    // Triangles (3D, flat shaded, already projected and depth-sorted): x, y in window pixels.
    std::vector<Vector2> vertices;
    std::vector<Color> vertexColors;

    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace engine
