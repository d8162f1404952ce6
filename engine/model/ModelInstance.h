#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Ref.h"
#include "engine/model/ModelAsset.h"
#include "engine/scene/Component.h"

namespace engine {

// Places a model under its object: the model's root nodes become children of the object, named
// as in the file, each node with its mesh renderers (and mesh colliders when m_MeshColliders is
// set), all on the object's layer. Templates name the model by path ("m_Model": "Models/Crate").
class ModelInstance : public Component {
public:
    void Awake() override;

    // Replaces what the object shows by the model at path (empty: nothing). A model that does
    // not load ends the process through ContentError.
    void SetModel(const std::string& path);
    const std::shared_ptr<const ModelAsset>& Model() const { return m_Model; }
    const std::string& ModelPath() const { return m_ModelPath.Path(); }

private:
    ARMORY_COMPONENT_ACCESS(ModelInstance);

    void Build();
    void Clear();

    ResourcePath m_ModelPath;
    bool m_MeshColliders = false;
    std::shared_ptr<const ModelAsset> m_Model;
    std::vector<Ref<SceneObject>> m_Roots;  // what Build made
};

}  // namespace engine
