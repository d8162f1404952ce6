#pragma once

#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws a mesh with a material at its scene object's world transform, for the cameras whose
// layer mask holds the object's layer.
class MeshRenderer : public Component {
public:
    ~MeshRenderer() override;

    const std::shared_ptr<const Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { m_Mesh = std::move(mesh); }
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    // The mesh's bounds in world space at the object's current transform.
    Bounds WorldBounds() const;
    // Whether some camera drew it in the last rendered frame (culling decides).
    bool IsVisible() const { return m_Visible; }

    // Enabled renderers on active objects, in the order they were switched on.
    static const std::vector<MeshRenderer*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

    // Renderer internals: the culling pass marks what it drew.
    void SetVisible(bool visible) { m_Visible = visible; }

private:
    std::shared_ptr<const Mesh> m_Mesh;
    std::shared_ptr<Material> m_Material;
    bool m_Visible = false;
};

}  // namespace engine
