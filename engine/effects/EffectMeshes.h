#pragma once

#include <memory>

#include "engine/math/MathTypes.h"
#include "engine/render/Mesh.h"

namespace engine {

// The geometry the effects share.
class EffectMeshes {
public:
    // A unit square in the XY plane, centred, facing -Z and +Z alike (the renderer draws both
    // sides), with uvs.
    static std::shared_ptr<const Mesh> Quad();
    // Adds a quad with the given centre and half axes to data.
    static void AddQuad(MeshData& data, const Vector3& centre, const Vector3& halfRight,
                        const Vector3& halfUp, const Color& color);
};

}  // namespace engine
