#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

namespace engine {

// Triangles rays can hit from either side, such as a map's walls and floors. Without a mesh it
// takes no part in ray casts.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const CollisionMesh>& Mesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);
    ColliderShape Shape() const override;

private:
    std::shared_ptr<const CollisionMesh> m_Mesh;
};

}  // namespace engine
