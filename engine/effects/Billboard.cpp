/*
 * Chooses a mesh and a roll when the effect starts, then on each step sets only the node's scale
 * and rotation, so the shared mesh is never changed.
 */
#include "engine/effects/Billboard.h"

#include "engine/core/Random.h"
#include "engine/effects/EffectMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Billboard::Restart() {
    Renderer().SetMesh(EffectMeshes::Of(m_Shape));
    m_Roll = Random::Current().Range(0.0f, 360.0f);
}

void Billboard::Animate(float) {
    // A lifetime of zero or less goes straight to the end size.
    const float t = m_Lifetime > 0.0f ? std::min(Age() / m_Lifetime, 1.0f) : 1.0f;
    const float size = m_StartSize + (m_EndSize - m_StartSize) * t;
    Node& node = GetNode();
    const Vector3 parentScale = node.Parent() ? node.Parent()->LossyScale() : Vector3(1.0f);
    // Dividing by the parent's scale keeps the size in world units: size 0.3 under a parent scaled
    // by 2 becomes 0.15.
    node.SetLocalScale(Vector3(size) / glm::max(parentScale, Vector3(1e-6f)));
    const Quaternion roll = glm::angleAxis(glm::radians(m_Roll), Vector3(0, 0, 1));
    if (const Camera* camera = Camera::Main()) node.SetRotation(camera->GetNode().Rotation() * roll);
}

}  // namespace engine
