#pragma once

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer;

// Base of the short-lived effects: it starts again each time its object is switched on (a
// pooled copy is reused that way), fades its colour out over the last m_FadeSeconds of
// m_Lifetime and then, with m_DeactivateWhenDone, switches its object off, which hands a pooled
// copy back to its pool. Each effect draws through its own unlit, blended material.
class TimedEffect : public Component {
public:
    void OnEnable() override;
    void Update() override;

    float Age() const { return m_Age; }
    bool Done() const { return m_Age >= m_Lifetime; }
    // The colour with the fade applied.
    Color CurrentColor() const;
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }

    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_Lifetime = 0.3f;
    float m_FadeSeconds = 0.1f;
    bool m_DeactivateWhenDone = true;

protected:
    ARMORY_COMPONENT_ACCESS(TimedEffect);
    // Called when the effect starts and then every frame it lives, after the age advanced.
    virtual void Restart() {}
    virtual void Animate(float deltaSeconds) = 0;
    // The renderer on this object, made on first use, drawing with the effect's material.
    MeshRenderer& Renderer();

private:
    float m_Age = 0.0f;
    std::shared_ptr<Material> m_Material;
};

}  // namespace engine
