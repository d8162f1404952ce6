#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

// What a camera does to the picture before it draws.
enum class CameraClear : std::uint8_t {
    Color,      // background colour and a fresh depth buffer
    DepthOnly,  // keeps what earlier cameras drew, draws over it (a weapon camera)
    None,       // keeps colour and depth
};

enum class CameraProjection : std::uint8_t { Perspective, Orthographic };

// Part of the screen a camera draws into, as fractions of the screen from the bottom left.
struct ViewportRect {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
};

// A view of the 3D world from its scene object's node: it looks along the node's forward (+Z)
// with the node's up. Every enabled camera draws each frame, lowest depth first; each draws
// the renderers whose layer is in its layer mask.
//
// Screen points are in window pixels with the origin at the bottom left (as touches are); the
// z of a screen point is the distance in front of the camera along its forward axis.
class Camera : public Component {
public:
    ~Camera() override;

    CameraProjection projection = CameraProjection::Perspective;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n = layer n
    CameraClear clearFlags = CameraClear::Color;
    Color backgroundColor = Color::FromHex(0x314D79);
    ViewportRect viewport;

    // The screen's size in pixels (the window's, or the off-screen picture's).
    static int ScreenWidth();
    static int ScreenHeight();
    // The viewport in screen pixels: x, y from the bottom left, width, height.
    Vector4 PixelRect() const;
    float Aspect() const;

    Matrix4 ViewMatrix() const;
    // Clip space as GL uses it (x, y, z in -1..1).
    Matrix4 ProjectionMatrix() const;

    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3(screen, 0.0f)); }
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;

    // The first enabled camera on an active object tagged "MainCamera".
    static Camera* Main();
    // Enabled cameras on active objects in drawing order: depth, then the order they were
    // switched on.
    static const std::vector<Camera*>& DrawOrder();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t m_EnableSequence = 0;
};

}  // namespace engine
