#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

namespace engine {

struct PhysicsBody;

// A shape on a scene object that rays can hit. It is in the physics world while it is enabled
// on an active object, on that object's layer, and follows the object's world transform
// (position, rotation and scale); m_Center moves it within the object.
class Collider : public Component {
public:
    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;

    const Vector3& Center() const { return m_Center; }
    void SetCenter(const Vector3& center);
    virtual ColliderShape Shape() const = 0;

    // Physics world internals.
    PhysicsBody* Body() const { return m_Body; }
    void SetBody(PhysicsBody* body) { m_Body = body; }

protected:
    ARMORY_COMPONENT_ACCESS(Collider);
    // Subclasses call this when their shape changes, so the world rebuilds it.
    void ShapeChanged();

private:
    Vector3 m_Center{0.0f};
    PhysicsBody* m_Body = nullptr;  // owned by the physics world
};

}  // namespace engine
