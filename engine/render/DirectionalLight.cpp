#include "engine/render/DirectionalLight.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
std::vector<DirectionalLight*>& Listed() {
    static std::vector<DirectionalLight*> lights;
    return lights;
}
}  // namespace

DirectionalLight::~DirectionalLight() {
    Unlist();
}

Vector3 DirectionalLight::Direction() const {
    return GetNode().Forward();
}

DirectionalLight* DirectionalLight::Active() {
    return Listed().empty() ? nullptr : Listed().front();
}

void DirectionalLight::OnEnable() {
    if (m_Listed) return;
    Listed().push_back(this);
    m_Listed = true;
}

void DirectionalLight::OnDisable() {
    Unlist();
}

void DirectionalLight::Unlist() {
    if (!m_Listed) return;
    auto& listed = Listed();
    listed.erase(std::find(listed.begin(), listed.end(), this));
    m_Listed = false;
}

}  // namespace engine
