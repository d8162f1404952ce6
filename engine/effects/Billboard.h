#pragma once

#include "engine/effects/EffectMeshes.h"
#include "engine/effects/TimedEffect.h"

namespace engine {

// A flat sprite that always faces the main camera, at a random roll each time it starts: a
// muzzle flash. It grows from m_StartSize to m_EndSize over its life.
class Billboard : public TimedEffect {
public:
    float m_StartSize = 0.25f;
    float m_EndSize = 0.35f;
    EffectShape m_Shape = EffectShape::Star;

protected:
    ARMORY_COMPONENT_ACCESS(Billboard);
    void Restart() override;
    void Animate(float deltaSeconds) override;

private:
    float m_Roll = 0.0f;
};

}  // namespace engine
