/*
 * Describes a box to the physics world; a new size is stored before the change is reported, so
 * Shape() already returns it.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    m_Size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.m_Kind = ColliderShape::Kind::Box;
    shape.m_Size = m_Size;
    return shape;
}

}  // namespace engine
