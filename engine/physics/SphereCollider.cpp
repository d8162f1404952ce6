/*
 * Keeps a sphere's radius, reports each change and describes the sphere on request.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.m_Kind = ColliderShape::Kind::Sphere;
    // Unscaled, sign included: the physics world applies scale and absolute value.
    shape.m_Radius = m_Radius;
    return shape;
}

}  // namespace engine
