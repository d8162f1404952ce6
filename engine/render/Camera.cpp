/*
 * Turns a node's pose and the camera's settings into view and projection matrices, and converts
 * points between world, viewport and screen pixels. World points pass through ViewMatrix,
 * ProjectionMatrix and then PixelRect; ScreenToWorldPoint walks that path backwards. The matrices
 * are worked out anew at each call, so a moved node or changed field takes effect at once.
 * Enabling puts a camera in the shared EnabledComponents list, which Main searches and DrawOrder
 * sorts in place.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/EnabledComponents.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// Shared by all cameras and raised at each enabling, so cameras of equal depth still have a
// definite order.
std::uint64_t s_NextEnableSequence = 1;

// View space as GL has it looks along -Z; our nodes look along +Z.
const Matrix4 kFlipZ = glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f));

}  // namespace

Camera::~Camera() {
    // Keeps the shared list free of pointers to destroyed cameras, even if OnDisable did not run
    // first.
    EnabledComponents<Camera>::Remove(*this);
}

int Camera::ScreenWidth() {
    return Screen::Width();
}

int Camera::ScreenHeight() {
    return Screen::Height();
}

Vector4 Camera::PixelRect() const {
    const float width = static_cast<float>(ScreenWidth());
    const float height = static_cast<float>(ScreenHeight());
    return {viewport.x * width, viewport.y * height, viewport.width * width, viewport.height * height};
}

float Camera::Aspect() const {
    const Vector4 rect = PixelRect();
    // A rect without height, as with a zero-sized screen, counts as square instead of dividing by
    // zero.
    return rect.w > 0.0f ? rect.z / rect.w : 1.0f;
}

Matrix4 Camera::ViewMatrix() const {
    const Node& node = GetNode();
    const Matrix4 pose = glm::translate(Matrix4(1.0f), node.Position()) * glm::mat4_cast(node.Rotation());
    // Only position and rotation enter the pose, so a scaled node does not distort the view. The
    // flip comes last: a point 5 units ahead has z 5 in node space and -5 in view space.
    return kFlipZ * glm::inverse(pose);
}

Matrix4 Camera::ProjectionMatrix() const {
    if (projection == CameraProjection::Orthographic) {
        const float halfWidth = orthographicSize * Aspect();
        return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                          farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = ViewMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = ProjectionMatrix() * view;
    // A point behind the camera still gets a mirrored, finite place, as callers expect.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Dividing by w gives -1..1, moved here to 0..1: 0.5 becomes 0.75. View z is negative in front
    // of the camera, so its negation is the distance ahead.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewportPoint = WorldToViewportPoint(world);
    const Vector4 rect = PixelRect();
    return {rect.x + viewportPoint.x * rect.z, rect.y + viewportPoint.y * rect.w, viewportPoint.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector4 rect = PixelRect();
    // In a rect 800 pixels wide starting at 0, x = 600 gives 0.5. A rect without width falls back
    // to the centre.
    const float ndcX = rect.z > 0.0f ? (screen.x - rect.x) / rect.z * 2.0f - 1.0f : 0.0f;
    const float ndcY = rect.w > 0.0f ? (screen.y - rect.y) / rect.w * 2.0f - 1.0f : 0.0f;
    // Half the height of the view at the point's distance. An orthographic view has the same
    // height everywhere; a perspective one widens, so 60 degrees at distance 10 gives tan(30°) *
    // 10, about 5.77.
    float halfHeight = orthographicSize;
    if (projection == CameraProjection::Perspective)
        halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * screen.z;
    const Vector3 view(ndcX * halfHeight * Aspect(), ndcY * halfHeight, -screen.z);
    return Vector3(glm::inverse(ViewMatrix()) * Vector4(view, 1.0f));
}

// The z of the screen point is ignored. Joining its places on the near and far planes serves both
// projections: perspective rays fan out, orthographic ones run parallel. The two planes must
// differ, or there is no direction to normalize.
Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, farClipPlane});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

// This walks the same list that DrawOrder sorts, so among several tagged cameras the list's
// current order decides.
Camera* Camera::Main() {
    for (Camera* camera : EnabledComponents<Camera>::All())
        if (camera->GetSceneObject().CompareTag("MainCamera")) return camera;
    return nullptr;
}

// The result is the live list, not a copy: enabling or disabling a camera while walking it changes
// the vector underfoot.
const std::vector<Camera*>& Camera::DrawOrder() {
    auto& cameras = EnabledComponents<Camera>::Mutable();
    // Depth may change at any time; the list is short, so it is put in order when asked.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->m_EnableSequence < b->m_EnableSequence;
    });
    return cameras;
}

void Camera::OnEnable() {
    // A camera switched off and on again gets a higher number and so draws after others of its
    // depth.
    m_EnableSequence = s_NextEnableSequence++;
    EnabledComponents<Camera>::Add(*this);
}

void Camera::OnDisable() {
    EnabledComponents<Camera>::Remove(*this);
}

}  // namespace engine
