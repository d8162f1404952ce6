/*
 * Keeps two world points and rebuilds a single quad between them on each step, so the streak
 * follows camera and node movement.
 */
#include "engine/effects/Tracer.h"

#include "engine/effects/EffectMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Tracer::SetEnds(const Vector3& from, const Vector3& to) {
    m_From = from;
    m_To = to;
    // Redraws at once. Before the first Restart there is no mesh, so the ends are just kept for
    // later.
    Animate(0.0f);
}

void Tracer::Restart() {
    if (!m_Mesh) m_Mesh = Mesh::CreateDynamic();
    Renderer().SetMesh(m_Mesh);
}

void Tracer::Animate(float) {
    if (!m_Mesh) return;
    const Node& node = GetNode();
    // Mesh vertices are in the node's space, so the world ends are converted.
    const Vector3 from = node.InverseTransformPoint(m_From), to = node.InverseTransformPoint(m_To);
    const Vector3 along = to - from;
    // The width lies across the line and across the view, so the streak shows its face.
    const Camera* camera = Camera::Main();
    const Vector3 eye =
        camera ? node.InverseTransformPoint(camera->GetNode().Position()) : Vector3(0, 1000, 0);
    Vector3 across = glm::cross(along, eye - (from + to) * 0.5f);
    // The cross product vanishes when the eye is in line with the streak or the ends coincide.
    // World-independent axes then stand in: local Y first, and X if the streak runs along Y or has
    // no length.
    if (glm::dot(across, across) < 1e-12f) across = glm::cross(along, Vector3(0, 1, 0));
    if (glm::dot(across, across) < 1e-12f) across = Vector3(1, 0, 0);
    MeshData data;
    EffectMeshes::AddQuad(data, (from + to) * 0.5f, glm::normalize(across) * (m_Width * 0.5f), along * 0.5f,
                          Color{});
    m_Mesh->SetData(std::move(data));
}

}  // namespace engine
