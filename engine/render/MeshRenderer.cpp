#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
std::vector<MeshRenderer*>& Listed() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
}  // namespace

MeshRenderer::~MeshRenderer() {
    Unlist();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!m_Mesh) return {};
    return m_Mesh->LocalBounds().Transformed(GetNode().WorldMatrix());
}

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() {
    return Listed();
}

void MeshRenderer::OnEnable() {
    if (m_Listed) return;
    Listed().push_back(this);
    m_Listed = true;
}

void MeshRenderer::OnDisable() {
    Unlist();
    m_Visible = false;
}

void MeshRenderer::Unlist() {
    if (!m_Listed) return;
    auto& listed = Listed();
    listed.erase(std::find(listed.begin(), listed.end(), this));
    m_Listed = false;
}

}  // namespace engine
