#pragma once

#include <memory>
#include <vector>

#include "engine/effects/TimedEffect.h"
#include "engine/render/Mesh.h"

namespace engine {

// A burst of sparks thrown out along the node's forward (the surface normal at a hit) within
// m_Spread degrees, falling under gravity; each spark a small quad facing the main camera, all
// of them one mesh.
class HitSparks : public TimedEffect {
public:
    int m_Count = 12;
    float m_Speed = 3.0f;
    float m_Spread = 50.0f;
    float m_Gravity = 9.8f;
    float m_SparkSize = 0.03f;

    // World positions of the sparks, for tests and tools.
    std::vector<Vector3> SparkPositions() const { return m_Positions; }

protected:
    ARMORY_COMPONENT_ACCESS(HitSparks);
    void Restart() override;
    void Animate(float deltaSeconds) override;

private:
    std::vector<Vector3> m_Positions;  // world
    std::vector<Vector3> m_Velocities;
    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace engine
