#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around the collider's centre; a non-uniform scale takes its largest axis.
class SphereCollider : public Collider {
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    ColliderShape Shape() const override;

private:
    float m_Radius = 0.5f;
};

}  // namespace engine
