#pragma once

#include <memory>

#include "engine/math/MathTypes.h"
#include "engine/render/Mesh.h"

namespace engine {

// The outlines a flat effect can have.
enum class EffectShape { Quad, Disc, Star };

// The geometry the effects share. Shapes are a unit across, in the XY plane, centred, and
// fade out to their rims through their vertex colours' alpha.
class EffectMeshes {
public:
    static std::shared_ptr<const Mesh> Of(EffectShape shape);
    // A unit square in the XY plane, centred, facing -Z and +Z alike (the renderer draws both
    // sides), with uvs.
    static std::shared_ptr<const Mesh> Quad();
    // Adds a quad with the given centre and half axes to data.
    static void AddQuad(MeshData& data, const Vector3& centre, const Vector3& halfRight,
                        const Vector3& halfUp, const Color& color);
};

}  // namespace engine
