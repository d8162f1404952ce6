#pragma once

#include <memory>

#include "engine/effects/TimedEffect.h"
#include "engine/render/Mesh.h"

namespace engine {

// A streak of light from a muzzle to where the shot hit: a quad stretched between the two
// points, turned about its length to face the main camera.
class Tracer : public TimedEffect {
public:
    // World points; the tracer draws between them from now on.
    void SetEnds(const Vector3& from, const Vector3& to);
    const Vector3& From() const { return m_From; }
    const Vector3& To() const { return m_To; }

    float m_Width = 0.03f;

protected:
    ARMORY_COMPONENT_ACCESS(Tracer);
    void Restart() override;
    void Animate(float deltaSeconds) override;

private:
    Vector3 m_From{0.0f};
    Vector3 m_To{0.0f, 0.0f, 1.0f};
    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace engine
