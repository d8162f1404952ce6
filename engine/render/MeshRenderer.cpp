/*
 * Keeps enabled mesh renderers in a shared list and places their mesh bounds in the world.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/EnabledComponents.h"
#include "engine/scene/SceneObject.h"

namespace engine {

MeshRenderer::~MeshRenderer() {
    EnabledComponents<MeshRenderer>::Remove(*this);
}

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh the box is empty, which Frustum::Intersects rejects.
    if (!m_Mesh) return {};
    return m_Mesh->LocalBounds().Transformed(GetNode().WorldMatrix());
}

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() {
    return EnabledComponents<MeshRenderer>::All();
}

void MeshRenderer::OnEnable() {
    EnabledComponents<MeshRenderer>::Add(*this);
}

void MeshRenderer::OnDisable() {
    EnabledComponents<MeshRenderer>::Remove(*this);
    // Once off the list, the renderer is no longer walked there, so the flag is cleared here.
    m_Visible = false;
}

}  // namespace engine
