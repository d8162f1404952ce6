/*
 * Sets the mesh and scale once per start; the meshes are a unit across, so the scale is the mark's
 * size.
 */
#include "engine/effects/ImpactMark.h"

#include "engine/effects/EffectMeshes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ImpactMark::Restart() {
    Renderer().SetMesh(EffectMeshes::Of(m_Shape));
    GetNode().SetLocalScale(Vector3(m_Size, m_Size, 1.0f));
}

}  // namespace engine
