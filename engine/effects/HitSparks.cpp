/*
 * Simulates the sparks on the CPU in world space and rebuilds one dynamic mesh from them on each
 * step. Restart places them all at the node and draws their velocities; Animate moves them, then
 * converts them to the node's space for drawing. Moving the node afterwards therefore does not
 * drag flying sparks along.
 */
#include "engine/effects/HitSparks.h"

#include "engine/core/Random.h"
#include "engine/effects/EffectMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void HitSparks::Restart() {
    if (!m_Mesh) m_Mesh = Mesh::CreateDynamic();
    Renderer().SetMesh(m_Mesh);
    Random& random = Random::Current();
    const Node& node = GetNode();
    const Vector3 origin = node.Position();
    const Quaternion rotation = node.Rotation();
    // A negative count gives no sparks. Positions and velocities must stay equally long, since
    // Animate indexes both together.
    m_Positions.assign(static_cast<std::size_t>(std::max(m_Count, 0)), origin);
    m_Velocities.clear();
    for (int i = 0; i < m_Count; ++i) {
        // A direction in the cone around forward: tilt away from it, then spin about it.
        const Quaternion tilt = glm::angleAxis(glm::radians(random.Range(0.0f, m_Spread)), Vector3(1, 0, 0));
        const Quaternion spin = glm::angleAxis(glm::radians(random.Range(0.0f, 360.0f)), Vector3(0, 0, 1));
        // Speeds vary from half to full: 3 gives 1.5 to 3.
        m_Velocities.push_back(rotation * (spin * (tilt * Vector3(0, 0, 1))) *
                               (m_Speed * random.Range(0.5f, 1.0f)));
    }
}

void HitSparks::Animate(float deltaSeconds) {
    if (!m_Mesh) return;
    for (std::size_t i = 0; i < m_Positions.size(); ++i) {
        m_Velocities[i].y -= m_Gravity * deltaSeconds;
        m_Positions[i] += m_Velocities[i] * deltaSeconds;
    }
    const Node& node = GetNode();
    const Camera* camera = Camera::Main();
    // The camera's rotation as seen from the node, because the node's own rotation is applied
    // again when the mesh is drawn.
    const Quaternion facing =
        glm::inverse(node.Rotation()) * (camera ? camera->GetNode().Rotation() : Quaternion());
    const Vector3 scale = glm::max(node.LossyScale(), Vector3(1e-6f));
    // Dividing by the scale cancels the node's, so m_SparkSize stays a world size.
    const Vector3 right = facing * Vector3(m_SparkSize * 0.5f, 0, 0) / scale;
    const Vector3 up = facing * Vector3(0, m_SparkSize * 0.5f, 0) / scale;
    MeshData data;
    for (const Vector3& position : m_Positions)
        EffectMeshes::AddQuad(data, node.InverseTransformPoint(position), right, up, Color{});
    m_Mesh->SetData(std::move(data));
}

}  // namespace engine
