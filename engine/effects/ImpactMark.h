#pragma once

#include "engine/effects/EffectMeshes.h"
#include "engine/effects/TimedEffect.h"

namespace engine {

// A mark left where a shot hit (a bullet hole, blood): a square of m_Size lying on the surface,
// facing along its node's forward (turn the node to look along the surface normal). It stays a
// few seconds and fades away.
class ImpactMark : public TimedEffect {
public:
    ImpactMark() {
        m_Lifetime = 3.0f;
        m_FadeSeconds = 1.0f;
    }

    float m_Size = 0.12f;
    EffectShape m_Shape = EffectShape::Disc;

protected:
    ARMORY_COMPONENT_ACCESS(ImpactMark);
    void Restart() override;
    void Animate(float) override {}
};

}  // namespace engine
