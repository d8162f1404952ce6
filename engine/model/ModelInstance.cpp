/*
 * Turns a loaded model into scene objects below this one. Awake builds from a path that is already
 * set, while SetModel swaps the model at run time by clearing before it builds. Build records the
 * root objects it makes in m_Roots, which is what Clear later walks to take them away.
 */
#include "engine/model/ModelInstance.h"

#include "engine/model/ModelLibrary.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ModelInstance::Awake() {
    // If SetModel ran before Awake, the parts exist already; the m_Model check keeps them from
    // being made twice.
    if (!m_Model && !m_ModelPath.Empty()) Build();
}

void ModelInstance::SetModel(const std::string& path) {
    Clear();
    m_ModelPath = ResourcePath(path);
    // No Build follows for an empty path, so without this reset Model() would go on returning the
    // old model.
    m_Model.reset();
    if (!path.empty()) Build();
}

void ModelInstance::Clear() {
    // Destroying waits for the end of the frame: until then the old parts neither draw nor
    // collide, and the new ones come first, so lookups by path find the new model.
    for (const Ref<SceneObject>& root : m_Roots) {
        // Other code may have destroyed a root since Build made it.
        if (!root) continue;
        root->SetActive(false);
        SceneObject::Destroy(root.Get());
    }
    m_Roots.clear();
}

void ModelInstance::Build() {
    m_Model = ModelLibrary::Require(m_ModelPath.Path());
    SceneObject& self = GetSceneObject();
    const auto& nodes = m_Model->Nodes();
    // The object made for each node, by node index. Nodes() lists parents before children, so a
    // parent's entry is filled before a child reads it.
    std::vector<SceneObject*> made(nodes.size(), nullptr);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const ModelNode& node = nodes[i];
        Node& parent =
            node.m_Parent < 0 ? self.GetNode() : made[static_cast<std::size_t>(node.m_Parent)]->GetNode();
        SceneObject& object = SceneObject::Create(node.m_Name, &parent);
        made[i] = &object;
        if (node.m_Parent < 0) {
            // m_Roots.size() is the number of roots placed so far, so they take indices 0, 1, 2 in
            // file order, ahead of children that were there before.
            object.GetNode().SetSiblingIndex(static_cast<int>(m_Roots.size()));
            m_Roots.emplace_back(&object);
        }
        object.SetLayer(self.Layer());
        Node& transform = object.GetNode();
        transform.SetLocalPosition(node.m_Position);
        transform.SetLocalRotation(node.m_Rotation);
        transform.SetLocalScale(node.m_Scale);
        if (node.m_Mesh < 0) continue;
        const ModelMesh& mesh = m_Model->Meshes()[static_cast<std::size_t>(node.m_Mesh)];
        // Each primitive has its own material and so its own renderer, while one collider covers
        // the whole mesh.
        for (const ModelPrimitive& primitive : mesh.m_Primitives) {
            auto& renderer = object.AddComponent<MeshRenderer>();
            renderer.SetMesh(primitive.m_Mesh);
            renderer.SetMaterial(primitive.m_Material);
        }
        if (m_MeshColliders) object.AddComponent<MeshCollider>().SetMesh(mesh.m_Collision);
    }
}

}  // namespace engine
