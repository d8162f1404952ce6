#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {

// The sun: light of one colour along its node's forward axis. The scene's first enabled one
// lights every lit material; without one, lit materials get the ambient light only.
class DirectionalLight : public Component {
public:
    ~DirectionalLight() override;

    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;

    // The direction the light travels, in world space.
    Vector3 Direction() const;

    static DirectionalLight* Active();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
