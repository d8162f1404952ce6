/*
 * Holds a shared collision mesh and passes the same pointer on in its shape, so no triangles are
 * copied; a null mesh is passed on as null.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    m_Mesh = std::move(mesh);
    ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.m_Kind = ColliderShape::Kind::Mesh;
    shape.m_Mesh = m_Mesh;
    return shape;
}

}  // namespace engine
