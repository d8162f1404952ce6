/*
 * Compares the draw lists of two frames and grows one rectangle over whatever changed. Between
 * pairs commands by index, asks Bounds for the area of each unequal pair and merges the areas with
 * Union. Nothing is kept between calls, and merged areas are not cut to the screen.
 */
#include "engine/render/DrawListDamage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Linear filtering and rounding may reach a pixel beyond the exact edge.
constexpr float kMargin = 2.0f;

}  // namespace

// A zero-sized rect still counts as a point: {0, 0, 0, 0} joined with {10, 10, 5, 5} gives {0, 0,
// 15, 15}.
ScreenRect DrawListDamage::Union(const ScreenRect& a, const ScreenRect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

ScreenRect DrawListDamage::Bounds(const DrawCommand& command, float screenWidth) {
    ScreenRect bounds = command.rect;
    if (command.kind == DrawCommand::Kind::Triangles) {
        if (command.vertices.empty()) return {};
        float left = command.vertices[0].x, right = left, top = command.vertices[0].y, bottom = top;
        for (const Vector2& v : command.vertices) {
            left = std::min(left, v.x);
            right = std::max(right, v.x);
            top = std::min(top, v.y);
            bottom = std::max(bottom, v.y);
        }
        bounds = {left, top, right - left, bottom - top};
    } else if (command.kind == DrawCommand::Kind::Text) {
        // A line may run past its rect on either side, and glyphs and outline above and below.
        const float reach = command.fontSize + command.outlineWidth;
        // The full screen width avoids measuring text. With font size 32 and outline 2, a rect at
        // y 100 of height 40 becomes y 66, height 108.
        bounds = {0.0f, bounds.y - reach, screenWidth, bounds.height + 2.0f * reach};
    }
    if (command.rotationDegrees != 0.0f) {
        // Turned about the rect's centre, it stays within the circle through its farthest corner.
        const float cx = command.rect.x + command.rect.width * 0.5f;
        const float cy = command.rect.y + command.rect.height * 0.5f;
        // Text bounds need not be centred on the pivot, so the farther side counts on each axis. A
        // plain 60 by 80 rect has distances 30 and 40, hence radius 50 and a 100 by 100 square
        // that holds at any angle.
        const float dx = std::max(std::fabs(bounds.x - cx), std::fabs(bounds.x + bounds.width - cx));
        const float dy = std::max(std::fabs(bounds.y - cy), std::fabs(bounds.y + bounds.height - cy));
        const float radius = std::hypot(dx, dy);
        bounds = {cx - radius, cy - radius, 2.0f * radius, 2.0f * radius};
    }
    return {bounds.x - kMargin, bounds.y - kMargin, bounds.width + 2 * kMargin, bounds.height + 2 * kMargin};
}

std::optional<ScreenRect> DrawListDamage::Between(const DrawList& before, const DrawList& after,
                                                  float screenWidth, float screenHeight) {
    const ScreenRect whole{0.0f, 0.0f, screenWidth, screenHeight};
    // With a command added or removed, equal indices no longer mean the same item.
    if (before.size() != after.size()) return whole;
    std::optional<ScreenRect> damage;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const DrawCommand& a = before[i];
        const DrawCommand& b = after[i];
        if (a == b) continue;
        const bool clip = a.kind == DrawCommand::Kind::PushClip || a.kind == DrawCommand::Kind::PopClip ||
                          b.kind == DrawCommand::Kind::PushClip || b.kind == DrawCommand::Kind::PopClip;
        // A changed clip also alters what the equal commands inside it show, so its own bounds
        // would not be enough.
        if (a.kind != b.kind || clip) return whole;
        // The old place has to be redrawn as well as the new one, or a moved item would leave its
        // former picture behind.
        const ScreenRect changed = Union(Bounds(a, screenWidth), Bounds(b, screenWidth));
        damage = damage ? Union(*damage, changed) : changed;
    }
    return damage;
}

}  // namespace engine
