/*
 * Builds the map from an element's own coordinates to window pixels, one level at a time:
 * ForCanvas starts the chain and Child appends an element's placement, rotation and scale. Hit
 * tests run the map backwards, and Place splits it into the position, size, angle and mirroring of
 * a draw command. All of it works with y up until a draw rectangle is written.
 */
#include "engine/ui/RectFrame.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

RectFrame RectFrame::ForCanvas(float scaleFactor, const Vector2& screenSize) {
    // The scale factor must not be zero. A 1920 by 1080 window at factor 2 gives a rectangle from
    // (-480, -270) to (480, 270), with its middle at pixel (960, 540).
    const Vector2 size = screenSize / scaleFactor;
    return {Affine2(Vector2(scaleFactor, 0.0f), Vector2(0.0f, scaleFactor), screenSize * 0.5f),
            UiRect{size * -0.5f, size * 0.5f}};
}

RectFrame RectFrame::Child(const RectTransform* rect, const Node& node) const {
    static const Vector2 kStretchMin(0.0f), kStretchMax(1.0f), kCentre(0.5f), kZero(0.0f);
    const Vector2& anchorMin = rect ? rect->AnchorMin() : kStretchMin;
    const Vector2& anchorMax = rect ? rect->AnchorMax() : kStretchMax;
    const Vector2& pivot = rect ? rect->Pivot() : kCentre;
    const Vector2& anchoredPosition = rect ? rect->AnchoredPosition() : kZero;
    const Vector2& sizeDelta = rect ? rect->SizeDelta() : kZero;

    const Vector2 parentSize = m_Rect.Size();
    const Vector2 cornerMin = m_Rect.m_Min + parentSize * anchorMin;
    const Vector2 span = parentSize * (anchorMax - anchorMin);
    // Equal anchors leave no span, so the delta is the whole size. Anchors 0 and 1 span the
    // parent: in a width of 200, a delta of -20 gives 180.
    const Vector2 size = span + sizeDelta;
    const Vector3& localPosition = node.LocalPosition();
    const Vector2 pivotPoint =
        cornerMin + span * pivot + anchoredPosition + Vector2(localPosition.x, localPosition.y);

    const Vector3& scale = node.LocalScale();
    const Quaternion& rotation = node.LocalRotation();
    Vector2 axisX(scale.x, 0.0f), axisY(0.0f, scale.y);
    if (rotation.x != 0.0f || rotation.y != 0.0f || rotation.z != 0.0f) {
        // Seen straight on: a turn about y or x shows as the element narrowing (a card flip).
        const Vector3 x = rotation * Vector3(scale.x, 0.0f, 0.0f);
        const Vector3 y = rotation * Vector3(0.0f, scale.y, 0.0f);
        axisX = Vector2(x.x, x.y);
        axisY = Vector2(y.x, y.y);
    }
    // The child's own step applies first, then the parent's map. The rectangle is set around the
    // pivot: width 100 with pivot 0.25 runs from -25 to 75.
    return {m_ToScreen * Affine2(axisX, axisY, pivotPoint),
            UiRect{-size * pivot, size * (Vector2(1.0f) - pivot)}};
}

std::array<Vector2, 4> RectFrame::Corners() const {
    return {m_ToScreen.Apply(m_Rect.m_Min), m_ToScreen.Apply(Vector2(m_Rect.m_Min.x, m_Rect.m_Max.y)),
            m_ToScreen.Apply(m_Rect.m_Max), m_ToScreen.Apply(Vector2(m_Rect.m_Max.x, m_Rect.m_Min.y))};
}

bool RectFrame::Contains(const Vector2& screenPoint) const {
    const std::optional<Affine2> toLocal = m_ToScreen.Inverse();
    return toLocal && m_Rect.Contains(toLocal->Apply(screenPoint));
}

float RectFrame::VerticalScale() const {
    return glm::length(m_ToScreen.Y());
}

void RectFrame::Place(DrawCommand& command) const {
    Vector2 axisX = m_ToScreen.X();
    // A negative determinant means one axis is mirrored. Turning x back leaves a pure rotation to
    // measure, and flipX restores the mirroring; a vertical mirror becomes half a turn plus flipX.
    const bool mirrored = m_ToScreen.Determinant() < 0.0f;
    if (mirrored) axisX = -axisX;
    const Vector2 centre = ScreenCenter();
    const float width = glm::length(axisX) * m_Rect.Width();
    const float height = glm::length(m_ToScreen.Y()) * m_Rect.Height();
    // The unrotated box around the centre, not the pivot. In a window 1080 high, centre y 800 and
    // height 100 put the top at 230.
    command.rect = {centre.x - width * 0.5f, static_cast<float>(Screen::Height()) - centre.y - height * 0.5f,
                    width, height};
    // Counter-clockwise with y up is clockwise on a y-down screen with the sign turned.
    command.rotationDegrees =
        (axisX.y == 0.0f && axisX.x >= 0.0f) ? 0.0f : -glm::degrees(std::atan2(axisX.y, axisX.x));
    command.flipX = mirrored;
}

ScreenRect ToDrawRect(const UiRect& screenRect) {
    return {screenRect.m_Min.x, static_cast<float>(Screen::Height()) - screenRect.m_Max.y, screenRect.Width(),
            screenRect.Height()};
}

}  // namespace engine
