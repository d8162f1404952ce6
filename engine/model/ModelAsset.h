#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// One drawable part of a model mesh: geometry with its material.
struct ModelPrimitive {
    std::shared_ptr<const Mesh> m_Mesh;
    std::shared_ptr<Material> m_Material;
};

struct ModelMesh {
    std::string m_Name;
    std::vector<ModelPrimitive> m_Primitives;
    // The triangles of every primitive, for mesh colliders.
    std::shared_ptr<const CollisionMesh> m_Collision;
};

struct ModelNode {
    std::string m_Name;
    int m_Parent = -1;  // index into Nodes(); -1 for a root of the model
    Vector3 m_Position{0.0f};
    Quaternion m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 m_Scale{1.0f};
    int m_Mesh = -1;  // index into Meshes(); -1 for none
};

// A loaded model: its node tree (in the engine's left-handed space, +Z forward), meshes,
// materials and clips. Shared by every instance and never changed once loaded, except that
// instances share its materials.
class ModelAsset {
public:
    ModelAsset(std::string source, std::vector<ModelNode> nodes, std::vector<ModelMesh> meshes,
               std::shared_ptr<const AnimationClips> clips)
        : m_Source(std::move(source)),
          m_Nodes(std::move(nodes)),
          m_Meshes(std::move(meshes)),
          m_Clips(std::move(clips)) {}

    // The file it was read from.
    const std::string& Source() const { return m_Source; }
    // Parents before their children.
    const std::vector<ModelNode>& Nodes() const { return m_Nodes; }
    const std::vector<ModelMesh>& Meshes() const { return m_Meshes; }
    const std::shared_ptr<const AnimationClips>& Clips() const { return m_Clips; }
    // nullptr for a name no mesh has.
    const ModelMesh* FindMesh(std::string_view name) const;

private:
    std::string m_Source;
    std::vector<ModelNode> m_Nodes;
    std::vector<ModelMesh> m_Meshes;
    std::shared_ptr<const AnimationClips> m_Clips;
};

}  // namespace engine
