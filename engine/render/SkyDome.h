#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

// The sphere the sky is drawn on, seen from inside: a gradient from the zenith through the
// horizon to the ground in its vertex colours, and uvs that wrap a texture once around the
// horizon (u with the angle about the vertical axis, v from the bottom to the top).
class SkyDome {
public:
    static const std::shared_ptr<const Mesh>& SharedMesh();

    static constexpr Color kZenith{0.20f, 0.36f, 0.66f, 1.0f};
    static constexpr Color kHorizon{0.72f, 0.80f, 0.88f, 1.0f};
    static constexpr Color kGround{0.30f, 0.30f, 0.32f, 1.0f};
};

}  // namespace engine
