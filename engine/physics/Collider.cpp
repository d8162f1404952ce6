/*
 * Ties a collider's presence in the physics world to its enabled state and lifetime, and passes on
 * changes of shape or centre.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // The subclass part is already gone here, so Remove must not call Shape().
    PhysicsWorld::Instance().Remove(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

void Collider::SetCenter(const Vector3& center) {
    m_Center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    PhysicsWorld::Instance().ShapeChanged(*this);
}

}  // namespace engine
