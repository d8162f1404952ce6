#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around the collider's centre along one of its object's axes (0 X, 1 Y, 2 Z);
// m_Height is end to end, caps included, and never less than the diameter.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    float Height() const { return m_Height; }
    void SetHeight(float height);
    int Direction() const { return m_Direction; }
    void SetDirection(int axis);
    ColliderShape Shape() const override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Direction = 1;
};

}  // namespace engine
