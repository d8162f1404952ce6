/*
 * Describes a capsule to the physics world; each setter stores its value first and then reports
 * the change.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_Height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // An axis out of range moves to the nearest valid one: -1 becomes 0 (X), 5 becomes 2 (Z).
    m_Direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.m_Kind = ColliderShape::Kind::Capsule;
    shape.m_Radius = m_Radius;
    shape.m_Height = m_Height;
    shape.m_Direction = m_Direction;
    return shape;
}

}  // namespace engine
