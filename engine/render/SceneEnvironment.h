#pragma once

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;

// The world's sky, fog and ambient light as content: a map carries one, and while it exists
// its settings are the scene's RenderSettings. The sky's colour tints the gradient dome.
class SceneEnvironment : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    Color m_SkyColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_Fog = false;
    Color m_FogColor = Color::FromHex(0x8FA3B8);
    float m_FogStart = 10.0f;
    float m_FogEnd = 120.0f;
    Color m_AmbientSky = Color::FromHex(0x8C9AAE);
    Color m_AmbientGround = Color::FromHex(0x4A4038);

private:
    std::shared_ptr<Material> m_Sky;  // ours while RenderSettings still shows it
};

// Registers SceneEnvironment with the component registry (called from RegisterEngineComponents).
void RegisterSceneEnvironment();

}  // namespace engine
