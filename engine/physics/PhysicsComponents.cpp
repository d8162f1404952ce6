/*
 * Ties the serialized field names of the box, sphere and capsule colliders to their setters and
 * registers the three types by name. Each of them includes the Collider table, so m_Center is
 * described once for all. Values go through setters because a setter can do more than store:
 * SphereCollider::SetRadius also reports the change.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/assets/DescribedComponent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

ARMORY_COMPONENT_FIELDS(Collider) {
    fields.AddSetter<Vector3>("m_Center",
                              [](Collider& collider, const Vector3& center) { collider.SetCenter(center); });
}

ARMORY_COMPONENT_FIELDS(BoxCollider) {
    fields.Include<Collider>();
    fields.AddSetter<Vector3>("m_Size", [](BoxCollider& box, const Vector3& size) { box.SetSize(size); });
}

ARMORY_COMPONENT_FIELDS(SphereCollider) {
    fields.Include<Collider>();
    fields.AddSetter<float>("m_Radius",
                            [](SphereCollider& sphere, float radius) { sphere.SetRadius(radius); });
}

ARMORY_COMPONENT_FIELDS(CapsuleCollider) {
    fields.Include<Collider>();
    fields.AddSetter<float>("m_Radius",
                            [](CapsuleCollider& capsule, float radius) { capsule.SetRadius(radius); });
    // The physics world counts the caps in a shape's height: at scale 1, height 2 with radius 0.5
    // leaves a cylinder of 1.
    fields.AddSetter<float>("m_Height",
                            [](CapsuleCollider& capsule, float height) { capsule.SetHeight(height); });
    // Passed on as read; the physics world clamps a shape's axis to 0..2 for X, Y and Z.
    fields.AddSetter<int>("m_Direction",
                          [](CapsuleCollider& capsule, int axis) { capsule.SetDirection(axis); });
}

// Mesh colliders are registered with the models, which supply their triangles.
void RegisterPhysicsComponents() {
    RegisterDescribedComponent<BoxCollider>("BoxCollider");
    RegisterDescribedComponent<SphereCollider>("SphereCollider");
    RegisterDescribedComponent<CapsuleCollider>("CapsuleCollider");
}

}  // namespace engine
