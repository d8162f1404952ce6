#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of m_Size around the collider's centre, turned with its object.
class BoxCollider : public Collider {
public:
    const Vector3& Size() const { return m_Size; }
    void SetSize(const Vector3& size);
    ColliderShape Shape() const override;

private:
    Vector3 m_Size{1.0f};
};

}  // namespace engine
